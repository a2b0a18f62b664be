// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A finding's bitmap at its natural size in a fixed-size popup with its own
// Close menu, kept above the other windows. A bitmap wider than the screen's
// full-screen client area, or too high for the room below the main window's
// menu bar, is cut to it and scrolls pixel by pixel.

#include <string>

#include "graphics/GWindow.h"

namespace quil {

class PictureWindow : public TGWindow {
public:
    // Loads the bitmap and works out the window's size; Loaded() tells
    // whether that worked.
    PictureWindow(TWindow* parent, std::string fileName, const std::string& caption);

    const std::string& FileName() const { return fileName_; }
    bool Loaded() const { return loaded_; }
    int OuterWidth() const { return outerWidth_; }
    int OuterHeight() const { return outerHeight_; }

protected:
    // Topmost, then beside the window it belongs to.
    void SetupWindow() override;
    bool HandleCommand(int commandId) override;

private:
    std::string fileName_;
    bool loaded_ = false;
    int outerWidth_ = 0;
    int outerHeight_ = 0;
};

}  // namespace quil
