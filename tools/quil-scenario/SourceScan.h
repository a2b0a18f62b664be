// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Faults in a YAML source that the YAML reader would pass silently or report
// at the wrong place: quoted texts left open, anchors and aliases, and
// documents after the first.

#include <cstddef>
#include <istream>
#include <optional>
#include <streambuf>
#include <string_view>
#include <vector>

#include "Finding.h"

namespace quil {

struct OpenQuote {
    int line = 0;            // where the quote opened
    std::size_t offset = 0;  // of the quote character
    int runsInto = 0;        // the first line that is not indented under it; 0 when it runs to the end
};

// The first quoted text that is not closed before a line that is not indented
// under it, or before the end of the source.
std::optional<OpenQuote> FindOpenQuote(std::string_view yaml);

Finding OpenQuoteFinding(const OpenQuote& quote);

// Anchors, aliases and extra documents, one finding each; empty also when the
// source does not parse (the reader reports that itself). A source with no
// "&" or "*" where a node could begin and no document marker has none, and is
// not parsed for them.
std::vector<Finding> FindAliasesAndDocuments(std::string_view yaml);

// A stream that reads the bytes where they are: the YAML reader needs a
// stream, and a source of a hundred megabytes is not copied into one.
class SourceStream : private std::streambuf, public std::istream {
public:
    explicit SourceStream(std::string_view yaml) : std::istream(this)
    {
        char* begin = const_cast<char*>(yaml.data());
        setg(begin, begin, begin + yaml.size());
    }
};

}  // namespace quil
