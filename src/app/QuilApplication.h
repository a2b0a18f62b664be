// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The application object "QuilWinApp": makes the main window, shows it
// maximised and runs the message loop on the installed platform.

#include <string>

namespace quil {

inline constexpr const char* kApplicationName = "QuilWinApp";

// Returns the program's exit code. With a trial case the program opens
// straight into it, without the start-up pictures, sign-in and selection
// dialogs, and never offers to save results: a tutor is trying the case.
int RunQuillomar(const std::string& trialCase = {});

}  // namespace quil
