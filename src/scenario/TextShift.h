// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The character shift applied to every item text in a scenario file.

#include <cstddef>
#include <cstdint>
#include <string>

namespace quil {

inline constexpr std::uint8_t kShiftAmount = 3;

// The one byte that the shift turns into the terminating zero.
inline constexpr unsigned char kUnshiftableByte = static_cast<unsigned char>(256 - kShiftAmount);

void ShiftText(std::string& text);
void ShiftBytes(char* bytes, std::size_t size);
void UnshiftText(std::string& text);

}  // namespace quil
