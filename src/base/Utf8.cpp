// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/Utf8.h"

namespace quil {

namespace {

// Encodes single characters as UTF-8 and counts, cuts and shortens UTF-8 text by whole characters.
// The counting and cutting rest on one test: a byte of the form 10xxxxxx continues a character,
// and any other byte starts one. No text is decoded for this.
bool IsContinuation(unsigned char c)
{
    return (c & 0xC0) == 0x80;
}

}  // namespace

std::string Utf8Encode(char32_t c)
{
    std::string out;
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        // For U+20AC the three bytes come out as E2 82 AC: the top four bits, then two groups of
        // six.
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
    return out;
}

std::size_t Utf8Length(const std::string& text)
{
    std::size_t count = 0;
    for (unsigned char c : text)
        if (!IsContinuation(c))
            ++count;
    return count;
}

std::string Utf8Truncate(const std::string& text, std::size_t maxChars)
{
    std::size_t chars = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!IsContinuation(static_cast<unsigned char>(text[i]))) {
            // The cut waits for the start of the next character, so no sequence is split. With a
            // limit of 2, "aéb" is cut at byte 3, after both bytes of "é".
            if (chars == maxChars)
                return text.substr(0, i);
            ++chars;
        }
    }
    return text;
}

std::string Utf8DropLast(const std::string& text)
{
    std::size_t end = text.size();
    // Steps back over the last character's continuation bytes to its first byte, which is then
    // dropped too; empty text stays empty.
    while (end > 0 && IsContinuation(static_cast<unsigned char>(text[end - 1])))
        --end;
    if (end > 0)
        --end;
    // A line break typed as a pair goes as one.
    if (end > 0 && text[end] == '\n' && text[end - 1] == '\r')
        --end;
    return text.substr(0, end);
}

}  // namespace quil
