// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// "Show Picture": a bitmap in a picture window of its own, a GIF handed to
// the external viewer.

#include <string>

#include "platform/Window.h"

namespace quil {

inline constexpr const char* kGifViewer = "gif.exe";

// Returns once the picture window or the viewer is started, or after an
// error message. The picture window belongs to the owner and closes with it
// at the latest.
// The description is what a screen reader reads for the picture.
void ShowPicture(TWindow& owner, const std::string& fileName, const std::string& caption,
                 const std::string& description = {});

}  // namespace quil
