// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A text put together at run time from a pattern and its parts ("Examine
// %1 Closely"), in one place, so that a language can translate the pattern
// and the parts that are texts of the program, and nothing else.

#include <array>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quil {

struct TextPattern {
    const char* context;  // where its translation is kept
    const char* text;     // English, %1 to %9 for the parts
    // The context in which each part is itself a text of the program;
    // nullptr for a part that is never translated (a file name, a number,
    // a case's own words).
    std::array<const char*, 3> parts{};
};

// The pattern with %1... replaced by the parts; a marker without a part
// stays as written, and a part's own "%" is never read as a marker.
std::string Compose(const TextPattern& pattern, std::initializer_list<std::string_view> parts);

struct Decomposed {
    const TextPattern* pattern = nullptr;
    std::vector<std::string> parts;  // by marker number: parts[0] is %1
};

// The first pattern of the table, among those kept in the context (all when
// it is nullptr), that the whole text is composed from, with its parts. Each part holds at least one character; where a part could end
// at more than one place, the earlier parts take the most, so a file name
// with ": " in it stays whole before a reason.
std::optional<Decomposed> Decompose(std::string_view text, std::span<const TextPattern* const> table,
                                     const char* context = nullptr);

}  // namespace quil
