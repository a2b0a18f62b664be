// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/TextPattern.h"

namespace quil {

namespace {

// The marker number (1 to 9) at text[i], or 0.
int MarkerAt(std::string_view text, std::size_t i)
{
    // A percent sign at the very end, or before 0 or a letter, is ordinary text. The length test
    // comes before the next character is read.
    if (text[i] != '%' || i + 1 >= text.size() || text[i + 1] < '1' || text[i + 1] > '9')
        return 0;
    return text[i + 1] - '0';
}

// The views point into the pattern's own text, which must outlive them.
struct Pieces {
    std::vector<std::string_view> literals;  // one more than markers
    std::vector<int> markers;
};

Pieces Split(std::string_view pattern)
{
    Pieces pieces;
    std::size_t start = 0;
    // For "Examine %1 Closely" the marker is found at 8, so "Examine " is stored and the next
    // literal starts at 10, giving " Closely" after the loop. Neighbouring markers get an empty
    // literal between them.
    for (std::size_t i = 0; i < pattern.size(); ++i)
        if (const int marker = MarkerAt(pattern, i)) {
            pieces.literals.push_back(pattern.substr(start, i - start));
            pieces.markers.push_back(marker);
            start = i + 2;
            ++i;
        }
    pieces.literals.push_back(pattern.substr(start));
    return pieces;
}

// Matches markers from `index` on against text[at, end), literal by
// literal; each part takes as much as still lets the rest match.
bool MatchFrom(const Pieces& pieces, std::size_t index, std::string_view text, std::size_t at,
               std::vector<std::string_view>& found)
{
    if (index == pieces.markers.size())
        return at == text.size();
    const std::string_view next = pieces.literals[index + 1];
    const bool last = index + 1 == pieces.markers.size();
    if (last) {
        // The closing literal ends the text.
        if (text.size() < at + 1 + next.size() || text.substr(text.size() - next.size()) != next)
            return false;
        found[index] = text.substr(at, text.size() - next.size() - at);
        return true;
    }
    // Searching from the right tries the longest part first. With "%1: %2" and "a: b: c", the
    // separator at 4 is found first, giving "a: b" and "c"; if the rest failed, the search would
    // move left to the one at 1.
    for (std::size_t end = text.size(); end > at + 1;) {
        const std::size_t from = text.rfind(next, end - 1);
        if (from == std::string_view::npos || from < at + 1)
            return false;
        found[index] = text.substr(at, from - at);
        if (MatchFrom(pieces, index + 1, text, from + next.size(), found))
            return true;
        end = from;
    }
    return false;
}

}  // namespace

std::string Compose(const TextPattern& pattern, std::initializer_list<std::string_view> parts)
{
    const std::string_view text = pattern.text;
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int marker = MarkerAt(text, i);
        // A marker with no part falls to the other branch, which copies its percent sign and then
        // its digit. Parts go straight to the output and are never scanned.
        if (marker && static_cast<std::size_t>(marker) <= parts.size()) {
            out += parts.begin()[marker - 1];
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::optional<Decomposed> Decompose(std::string_view text, std::span<const TextPattern* const> table,
                                     const char* context)
{
    for (const TextPattern* pattern : table) {
        // The contexts are compared as text, not as pointers.
        if (context && std::string_view(context) != pattern->context)
            continue;
        const Pieces pieces = Split(pattern->text);
        // A pattern without markers has no parts to recover and is passed over.
        if (pieces.markers.empty() || !text.starts_with(pieces.literals.front()))
            continue;
        std::vector<std::string_view> found(pieces.markers.size());
        if (!MatchFrom(pieces, 0, text, pieces.literals.front().size(), found))
            continue;
        Decomposed result{pattern, {}};
        for (std::size_t i = 0; i < pieces.markers.size(); ++i) {
            const auto slot = static_cast<std::size_t>(pieces.markers[i] - 1);
            // Markers may stand in any order, so the list grows to the highest number seen; a
            // number the pattern skips leaves an empty part.
            if (result.parts.size() <= slot)
                result.parts.resize(slot + 1);
            result.parts[slot] = std::string(found[i]);
        }
        return result;
    }
    return std::nullopt;
}

}  // namespace quil
