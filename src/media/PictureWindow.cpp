// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "media/PictureWindow.h"

#include <algorithm>
#include <optional>

#include "platform/Place.h"
#include "resources/CommandIds.h"
#include "resources/Menus.h"

namespace quil {

PictureWindow::PictureWindow(TWindow* parent, std::string fileName, const std::string& caption)
    : TGWindow(parent, caption), fileName_(std::move(fileName))
{
    style.popup = true;
    style.caption = true;
    style.systemMenu = true;
    style.sizable = false;
    style.visible = true;
    SetMenu(LoadMenuResource(kPictureMenu));

    const std::optional<TBitmap> bitmap = Platform().LoadBitmap(fileName_);
    if (!bitmap)
        return;
    loaded_ = true;

    const TScreenMetrics metrics = Platform().ScreenMetrics();
    outerWidth_ = bitmap->width;
    outerHeight_ = bitmap->height + metrics.captionHeight + metrics.menuBarHeight;
    int horizontalRange = 0;
    int verticalRange = 0;
    if (bitmap->width > metrics.fullScreenClientWidth) {
        outerWidth_ = metrics.fullScreenClientWidth;
        horizontalRange = bitmap->width - metrics.fullScreenClientWidth;
    }
    // A picture too high to fit below the main window's menu bar is cut to
    // that room and scrolls, so that it never covers the menu bar.
    const int room = PictureArea(metrics).height;
    if (outerHeight_ > room) {
        outerHeight_ = room;
        verticalRange = bitmap->height - std::max(0, room - metrics.captionHeight - metrics.menuBarHeight);
    }
    SetScrollRanges(horizontalRange, verticalRange);
    initialRect = {0, 0, outerWidth_, outerHeight_};
    AddGraphic(TGraphic{*bitmap, 0, 0});
}

void PictureWindow::SetupWindow()
{
    TGWindow::SetupWindow();
    SetTopmost();
    const TRect beside = Parent() ? Parent()->WindowRect() : TRect{};
    MoveWindow(PlaceBeside(outerWidth_, outerHeight_, beside, PictureArea(Platform().ScreenMetrics())));
}

bool PictureWindow::HandleCommand(int commandId)
{
    if (commandId != cmd::ClosePicture)
        return TGWindow::HandleCommand(commandId);
    TWindow* owner = Parent();
    CloseWindow();
    // The keyboard goes back to the finding the picture came from.
    if (owner)
        owner->SetFocus();
    return true;
}

}  // namespace quil
