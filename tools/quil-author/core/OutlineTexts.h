// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The outline's names and the checks' places as patterns, so that the
// editor's window shows them in the tutor's language word by word: each
// word is one of the program's or the editor's own texts.

#include <span>

#include "base/TextPattern.h"

namespace quil {

namespace outline {
// The context of the patterns, and of a part that is a word of the outline.
inline constexpr const char* kContext = "Outline";

// "Examine Leaves: Collect: Microscope"; the earlier part takes the most.
inline constexpr TextPattern kPlace{kContext, "%1: %2", {kContext, kContext}};
inline constexpr TextPattern kInsect{kContext, "Insect %1"};
inline constexpr TextPattern kFungus{kContext, "Fungus %1"};
inline constexpr TextPattern kTest{kContext, "Test %1"};
// The crop's name as its radio button on the crop type dialog reads.
inline constexpr TextPattern kStrayPart{kContext, "Part %1 (not on the %2 menu)", {nullptr, "Dialog"}};
inline constexpr TextPattern kSourceLine{kContext, "Case (line %1 of the source)"};
inline constexpr const char* kCase = "Case";
}  // namespace outline

std::span<const TextPattern* const> OutlineTexts();

}  // namespace quil
