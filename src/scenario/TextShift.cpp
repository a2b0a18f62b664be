// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scenario/TextShift.h"

#include <cstdint>
#include <cstring>

namespace quil {

namespace {

constexpr std::uint64_t EveryByte(unsigned value)
{
    return 0x0101010101010101ull * (value & 0xffu);
}

// Adds amount to each byte, modulo 256, eight bytes at a time: the low seven
// bits of each byte are added without carrying into the next, and the top
// bit is put back by exclusive or. Texts of a full scenario run to megabytes.
void AddToEveryByte(char* at, char* const end, unsigned amount)
{
    constexpr std::uint64_t kLow = EveryByte(0x7f);
    constexpr std::uint64_t kHigh = EveryByte(0x80);
    const std::uint64_t add = EveryByte(amount);
    for (; end - at >= 32; at += 32) {
        std::uint64_t words[4];
        std::memcpy(words, at, sizeof words);
        for (std::uint64_t& word : words)
            word = ((word & kLow) + (add & kLow)) ^ ((word ^ add) & kHigh);
        std::memcpy(at, words, sizeof words);
    }
    for (; end - at >= 8; at += 8) {
        std::uint64_t word;
        std::memcpy(&word, at, 8);
        word = ((word & kLow) + (add & kLow)) ^ ((word ^ add) & kHigh);
        std::memcpy(at, &word, 8);
    }
    for (; at != end; ++at)
        *at = static_cast<char>(static_cast<unsigned char>(static_cast<unsigned char>(*at) + amount));
}

}  // namespace

void ShiftBytes(char* bytes, std::size_t size)
{
    AddToEveryByte(bytes, bytes + size, kShiftAmount);
}

void ShiftText(std::string& text)
{
    ShiftBytes(text.data(), text.size());
}

void UnshiftText(std::string& text)
{
    AddToEveryByte(text.data(), text.data() + text.size(), 256u - kShiftAmount);
}

}  // namespace quil
