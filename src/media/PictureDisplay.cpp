// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "media/PictureDisplay.h"

#include <memory>

#include "media/MediaFile.h"
#include "media/PictureWindow.h"
#include "platform/CommandLine.h"
#include "platform/WaitCursor.h"

namespace quil {

namespace {

constexpr const char* kCouldNotCreateWindow = "Could not create window";
constexpr const char* kCouldNotDisplay = "Could not display graphics file.  Picture too large or error loading.";

void ReportToOwner(TWindow& owner, const char* message)
{
    ShowMessage(&owner, message, kMediaErrorCaption);
    owner.SetFocus();
}

}  // namespace

void ShowPicture(TWindow& owner, const std::string& fileName, const std::string& caption,
                 const std::string& description)
{
    TWaitCursor wait;
    if (!MediaFileFound(&owner, fileName))
        return;

    if (fileName.find(".gif") != std::string::npos) {
        // The viewer gets its words as separate arguments; no shell sees them.
        const std::string commandLine = std::string(kGifViewer) + " " + fileName + " " + caption;
        if (!Platform().StartProgram(SplitCommandLine(commandLine)))
            ShowMessage(&owner, kCouldNotCreateWindow, kMediaErrorCaption);
        return;
    }

    auto picture = std::make_unique<PictureWindow>(&owner, fileName, caption);
    picture->description = description.empty() ? caption : description;
    if (!picture->Loaded()) {
        ReportToOwner(owner, kCouldNotDisplay);
        return;
    }
    TWindow* window = owner.AdoptChild(std::move(picture));
    if (!window->Create()) {
        window->Destroy();
        ReportToOwner(owner, kCouldNotCreateWindow);
        return;
    }
    // A new window comes up active, so that its "Close" is a key away.
    window->SetFocus();
}

}  // namespace quil
