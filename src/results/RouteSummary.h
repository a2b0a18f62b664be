// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a case's optimal route obtains, kept in a small text file beside the
// compiled scenario ("apple-scab.app" has "apple-scab.app.route"), so that the
// class results can grade by what the case's author expects without reading
// YAML. The toolkit writes it when it compiles a source with a route.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace quil {

inline constexpr const char* kRouteSummaryExtension = ".route";

struct RouteSummary {
    int cost = 0;  // whole dollars, as the route's steps charge them
    // The important clues the route obtains, by their position in the walk of
    // WalkImportantClues, each with its place as ClueSiteName gives it.
    struct Clue {
        std::size_t index = 0;
        std::string where;
    };
    std::vector<Clue> expected;

    bool Expects(std::size_t clueIndex) const;
};

std::string RouteSummaryPath(const std::string& scenarioPath);

// The file's text: a heading line, then "cost N" and one "clue I PLACE" line
// per expected clue, LF line ends.
std::string FormatRouteSummary(const RouteSummary& summary);

// Null with the reason when the text is not a route summary.
std::optional<RouteSummary> ParseRouteSummary(const std::string& text, std::string& problem);

// Null with an empty problem when there is no such file (the route is not
// known), with the reason when it cannot be read.
std::optional<RouteSummary> ReadRouteSummary(const std::string& path, std::string& problem);

}  // namespace quil
