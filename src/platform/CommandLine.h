// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A command line as the program's arguments: split at blanks and nothing
// more. No quotes, escapes or shell characters mean anything, so no text put
// into a command line can change what runs.

#include <string>
#include <vector>

namespace quil {

// Words between blanks, in order; runs of blanks separate like one.
std::vector<std::string> SplitCommandLine(const std::string& commandLine);

}  // namespace quil
