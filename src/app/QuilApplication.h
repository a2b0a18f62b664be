#pragma once
// The application object "QuilWinApp": makes the main window, shows it
// maximised and runs the message loop on the installed platform.

namespace quil {

inline constexpr const char* kApplicationName = "QuilWinApp";

// Returns the program's exit code.
int RunQuillomar();

}  // namespace quil
