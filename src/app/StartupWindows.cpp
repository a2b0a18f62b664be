// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/StartupWindows.h"

namespace quil {

// Sets up two captionless popups for the start-up, a backdrop covering the screen and a picture
// sized to its bitmap, each of which closes when its timer fires. The picture's bitmap is loaded
// during construction, so callers can ask Loaded() before creating the window. StartupPictureFor
// picks the file name to pass in.
BackdropWindow::BackdropWindow() : TGWindow(nullptr, "Quillomar for Windows")
{
    const TScreenMetrics metrics = Platform().ScreenMetrics();
    style.popup = true;
    style.caption = false;
    style.systemMenu = false;
    style.sizable = false;
    initialRect = {0, 0, metrics.screenWidth, metrics.screenHeight};
    background = TColor{0, 255, 255};
}

void BackdropWindow::EvTimer(int timerId)
{
    // The timer is killed while the window it belongs to still exists.
    Platform().KillTimer(*this, timerId);
    CloseWindow();
}

StartupPictureWindow::StartupPictureWindow(TWindow* parent, const std::string& fileName)
    : TGWindow(parent, {}), bitmap_(Platform().LoadBitmap(fileName))
{
    style.popup = true;
    style.caption = false;
    style.systemMenu = false;
    style.sizable = false;
    // Without a bitmap the window gets neither size nor graphic.
    if (!bitmap_)
        return;
    const TScreenMetrics metrics = Platform().ScreenMetrics();
    int width = bitmap_->width;
    int height = bitmap_->height;
    if (width > metrics.fullScreenClientWidth)
        width = metrics.fullScreenClientWidth;
    if (height > metrics.fullScreenClientHeight)
        height = metrics.fullScreenClientHeight - metrics.menuBarHeight;
    initialRect = {0, 0, width, height};
    AddGraphic(TGraphic{*bitmap_, 0, 0});
}

void StartupPictureWindow::SetupWindow()
{
    TGWindow::SetupWindow();
    SetTopmost();
    CentreOnScreen();
}

void StartupPictureWindow::EvTimer(int)
{
    Platform().KillTimer(*this, kStartupPictureTimer);
    CloseWindow();
}

std::string StartupPictureFor(const TScreenMetrics& metrics)
{
    // Both limits must be exceeded: 800 by 600 gets the first picture, 640 by 480 the second.
    return metrics.screenWidth > 700 && metrics.screenHeight > 500 ? "quil1.rle" : "quil2.rle";
}

}  // namespace quil
