// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scenario/ScenarioTexts.h"

#include "scenario/TextShift.h"

namespace quil {

// Counts bytes without the terminator. The reader keeps this many and passes over the rest, so a
// Cost of "123456" comes back as "12345".
std::size_t MaximumLength(TextKind kind)
{
    switch (kind) {
    case TextKind::Phrase: return 24;
    case TextKind::HeaderLine: return 79;
    case TextKind::Acknowledgements: return 1000;
    case TextKind::PictureFile:
    case TextKind::VideoFile:
    case TextKind::ReservedName: return 80;
    case TextKind::Cost: return 5;
    case TextKind::ReferralHeader: return 200;
    case TextKind::ItemText:
    case TextKind::Debrief:
    case TextKind::EntryName:
    case TextKind::EntryResponse: return 2500;
    }
    return 0;
}

// Must agree with the terminators the reader and the writer pass: acknowledgements end at a zero
// byte instead, so they may hold line breaks.
static bool EndsAtLineFeed(TextKind kind)
{
    return kind == TextKind::Phrase || kind == TextKind::HeaderLine;
}

// These are the kinds the reader takes right after skipping blanks. A VideoFile starts directly
// behind the previous terminator, so its leading blanks survive.
static bool LosesLeadingBlanks(TextKind kind)
{
    return kind == TextKind::Phrase || kind == TextKind::PictureFile || kind == TextKind::ReferralHeader
        || kind == TextKind::EntryName;
}

const char* StorageProblem(TextKind kind, std::string_view text)
{
    if (text.find('\0') != std::string_view::npos)
        return "holds a zero byte, which a scenario file cannot store";
    if (EndsAtLineFeed(kind) && text.find('\n') != std::string_view::npos)
        return "holds a line break, which would end the header line early";
    if (kind == TextKind::ItemText && text.find(static_cast<char>(kUnshiftableByte)) != std::string_view::npos)
        return "holds the byte 0xFD (\"ý\" in Windows-1252), which the character shift of item texts cannot store";
    // Only a space matters, since the reader skips nothing else here. The empty test comes first
    // because front() needs a character.
    if (LosesLeadingBlanks(kind) && !text.empty() && text.front() == ' ')
        return "begins with blanks, which are dropped when the scenario is read";
    return nullptr;
}

}  // namespace quil
