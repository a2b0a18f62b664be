// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Turns the bytes of a scenario text into UTF-8 for display. Scenario files
// come from editors of two eras: texts that are valid UTF-8 are taken as
// they are, all others as Windows-1252.

#include <string>
#include <string_view>

namespace quil {

bool IsValidUtf8(std::string_view bytes);

// The five bytes that Windows-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90,
// 0x9D) cannot have been typed as text; they show as U+FFFD so that the
// damage is visible instead of hidden as invisible control characters.
std::string DecodeText(std::string_view bytes);

}  // namespace quil
