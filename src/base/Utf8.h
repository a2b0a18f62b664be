// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Small helpers for the UTF-8 texts that controls hold; lengths and limits
// count characters, not bytes.

#include <cstddef>
#include <string>

namespace quil {

std::string Utf8Encode(char32_t codePoint);
std::size_t Utf8Length(const std::string& text);
// The first maxChars characters.
std::string Utf8Truncate(const std::string& text, std::size_t maxChars);
std::string Utf8DropLast(const std::string& text);

}  // namespace quil
