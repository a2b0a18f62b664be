// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scenario/TextDecoding.h"

#include "base/Utf8.h"

namespace quil {

namespace {

// Code points of the bytes 0x80 to 0x9F; the other bytes stand for
// themselves.
constexpr char16_t kWindows1252High[32] = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD,
    0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178,
};

bool IsContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

}  // namespace

bool IsValidUtf8(std::string_view bytes)
{
    std::size_t i = 0;
    while (i < bytes.size()) {
        auto lead = static_cast<unsigned char>(bytes[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        // The defaults describe a four-byte sequence, so leads 0xF0 to 0xF4 pass through the
        // branches below unchanged.
        std::size_t length = 4;
        char32_t code = lead & 0x07;
        char32_t smallest = 0x10000;
        // 0xC0 and 0xC1 are left out because they could only begin overlong forms; like stray
        // continuation bytes, they end in the rejecting branch.
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            code = lead & 0x1F;
            smallest = 0x80;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            code = lead & 0x0F;
            smallest = 0x800;
        } else if (lead < 0xF0 || lead > 0xF4) {
            return false;
        }
        // Must precede the loop, which reads up to bytes[i + length - 1]. As i is below the size,
        // the subtraction cannot wrap.
        if (bytes.size() - i < length)
            return false;
        for (std::size_t k = 1; k < length; ++k) {
            auto next = static_cast<unsigned char>(bytes[i + k]);
            if (!IsContinuation(next))
                return false;
            // For E2 82 AC the code grows from 0x2 to 0x82 to 0x20AC, the euro sign.
            code = (code << 6) | (next & 0x3F);
        }
        // E0 80 80 yields 0, below 0x800, and is refused as overlong; F4 90 80 80 yields 0x110000,
        // past the last code point.
        if (code < smallest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

std::string DecodeText(std::string_view bytes)
{
    // The choice covers the whole text: one malformed sequence sends every byte through the table,
    // splitting even well-formed multi-byte characters.
    if (IsValidUtf8(bytes))
        return std::string(bytes);
    std::string out;
    out.reserve(bytes.size() * 2);
    for (char c : bytes) {
        auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x80 && byte < 0xA0)
            out += Utf8Encode(kWindows1252High[byte - 0x80]);
        else
            out += Utf8Encode(byte);
    }
    return out;
}

}  // namespace quil
