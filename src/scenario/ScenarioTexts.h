// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The kinds of text a scenario file stores: how long each may be and which
// bytes the file cannot carry for it.

#include <cstddef>
#include <string_view>

namespace quil {

enum class TextKind {
    Phrase,          // header line, at most 24 characters
    HeaderLine,      // the other six header lines
    Acknowledgements,
    PictureFile,     // first field of an item: leading blanks are dropped on reading
    VideoFile,
    ReservedName,    // the item's third file name
    ItemText,        // stored shifted
    Debrief,
    Cost,            // also a referral list's cost per test
    ReferralHeader,  // leading blanks are dropped on reading
    EntryName,       // leading blanks are dropped on reading
    EntryResponse,
};

std::size_t MaximumLength(TextKind kind);

// Why the file cannot hold this text so that it reads back the same, or null
// when it can.
const char* StorageProblem(TextKind kind, std::string_view text);

}  // namespace quil
