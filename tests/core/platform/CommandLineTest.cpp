// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/CommandLine.h"

#include <gtest/gtest.h>

namespace quil {
namespace {

// Checks, by a table of lines and the words expected from them, that SplitCommandLine cuts at
// spaces alone: leading, trailing and repeated spaces give no empty words, while quotes,
// backslashes, a tab and shell operators stay inside the words as ordinary characters.
TEST(CommandLine, SplitsAtBlanksAndNowhereElse)
{
    using Words = std::vector<std::string>;
    const struct {
        const char* line;
        Words words;
    } cases[] = {
        {"", {}},
        {"   ", {}},
        {"gif.exe", {"gif.exe"}},
        {"gif.exe a.gif Leaves - Look", {"gif.exe", "a.gif", "Leaves", "-", "Look"}},
        {"  gif.exe   a.gif  ", {"gif.exe", "a.gif"}},
        {"a \"b c\" d\\ e", {"a", "\"b", "c\"", "d\\", "e"}},
        {"x;y|z&&$(w)\t'v'", {"x;y|z&&$(w)\t'v'"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SplitCommandLine(c.line), c.words) << '"' << c.line << '"';
}

}  // namespace
}  // namespace quil
