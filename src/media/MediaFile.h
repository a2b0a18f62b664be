// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What pictures and video clips share: the check that their file is there
// before anything is started, and the caption of their error messages.

#include <string>

#include "platform/Window.h"

namespace quil {

inline constexpr const char* kMediaErrorCaption = "Error";

// True when the file is a regular file that can be opened for reading (a bare
// name is looked for in the current directory); otherwise tells the trainee
// and gives false.
bool MediaFileFound(TWindow* owner, const std::string& fileName);

}  // namespace quil
