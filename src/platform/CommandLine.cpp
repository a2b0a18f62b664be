// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/CommandLine.h"

namespace quil {

// Cuts a command line into words in one pass from left to right; an empty or all-blank line gives
// no words.
std::vector<std::string> SplitCommandLine(const std::string& commandLine)
{
    std::vector<std::string> words;
    std::string::size_type start = 0;
    while (start < commandLine.size()) {
        if (commandLine[start] == ' ') {
            ++start;
            continue;
        }
        const auto end = commandLine.find(' ', start);
        const auto stop = end == std::string::npos ? commandLine.size() : end;
        words.push_back(commandLine.substr(start, stop - start));
        // Stops on the blank itself, which the next pass skips: " a  bc" gives "a" and "bc".
        start = stop;
    }
    return words;
}

}  // namespace quil
