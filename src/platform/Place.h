// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a picture opens: beside the window it belongs to, so that it hides
// none of that window's text and buttons, and never over the main window's
// caption and menu bar.

#include "platform/Platform.h"
#include "platform/Window.h"

namespace quil {

// The part of the screen below a maximised main window's caption and menu
// bar.
TRect PictureArea(const TScreenMetrics& metrics);

// Right of `beside`, else left, else below, else above, level with it where
// the area allows; centred in the area when none of these fits or `beside`
// is empty. A picture larger than the area keeps its top-left corner in it.
TRect PlaceBeside(int width, int height, const TRect& beside, const TRect& area);

}  // namespace quil
