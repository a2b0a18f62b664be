// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "results/RouteSummary.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <sstream>
#include <sys/stat.h>

#include "files/FileBytes.h"

namespace quil {
namespace {

// Turns a route summary into a small line-based text and back. Reading runs from a check that the
// path exists, through a size-limited read, to a parse that stops at the first line it cannot use.
// Failures come back as null with the reason in the caller's problem string, and only a missing
// file leaves that string empty.
constexpr const char* kHeading = "QUILLOMAR ROUTE 1";
constexpr std::size_t kLimit = 1 << 20;

bool ParseNumber(std::string_view text, long long& value)
{
    // from_chars takes no leading space or plus sign, so "+5" and an empty text fail. The end test
    // refuses "12x", and the last test refuses "-3".
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && value >= 0;
}

}  // namespace

bool RouteSummary::Expects(std::size_t clueIndex) const
{
    return std::any_of(expected.begin(), expected.end(), [&](const Clue& clue) { return clue.index == clueIndex; });
}

std::string RouteSummaryPath(const std::string& scenarioPath)
{
    return scenarioPath + kRouteSummaryExtension;
}

std::string FormatRouteSummary(const RouteSummary& summary)
{
    std::ostringstream out;
    out << kHeading << '\n' << "cost " << summary.cost << '\n';
    // An empty place leaves a trailing space, as in "clue 3 ", which the parser reads back as an
    // empty place.
    for (const RouteSummary::Clue& clue : summary.expected)
        out << "clue " << clue.index << ' ' << clue.where << '\n';
    return out.str();
}

std::optional<RouteSummary> ParseRouteSummary(const std::string& text, std::string& problem)
{
    std::istringstream in(text);
    std::string line;
    int number = 0;
    bool costSeen = false;
    RouteSummary summary;
    while (std::getline(in, line)) {
        // Blank lines count too, so the number in an error message is the line's place in the
        // file.
        ++number;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (number == 1) {
            if (line != kHeading) {
                problem = "not a route summary";
                return std::nullopt;
            }
            continue;
        }
        if (line.empty())
            continue;
        std::string_view view(line);
        auto space = view.find(' ');
        std::string_view key = view.substr(0, space);
        std::string_view rest = space == std::string_view::npos ? std::string_view() : view.substr(space + 1);
        long long value = 0;
        // The upper bound keeps the cast to int in range. A cost that fails here falls through to
        // the error below, and of several good cost lines the last one wins.
        if (key == "cost" && ParseNumber(rest, value) && value <= 1'000'000'000) {
            summary.cost = static_cast<int>(value);
            costSeen = true;
            continue;
        }
        if (key == "clue") {
            // Only the first space splits, so "clue 4 leaf 2" gives index 4 and place "leaf 2".
            // Without a second space, as in "clue 4", the place is empty.
            auto gap = rest.find(' ');
            if (ParseNumber(rest.substr(0, gap), value)) {
                summary.expected.push_back(
                    {static_cast<std::size_t>(value),
                     gap == std::string_view::npos ? std::string() : std::string(rest.substr(gap + 1))});
                continue;
            }
        }
        problem = "line " + std::to_string(number) + " of the route summary cannot be read";
        return std::nullopt;
    }
    if (!costSeen) {
        problem = number == 0 ? "empty route summary" : "the route summary has no cost";
        return std::nullopt;
    }
    return summary;
}

std::optional<RouteSummary> ReadRouteSummary(const std::string& path, std::string& problem)
{
    problem.clear();
    struct stat status{};
    // The stat comes first because its errno tells a missing file from one that is there but
    // cannot be reached.
    if (::stat(path.c_str(), &status) != 0) {
        if (errno != ENOENT)
            problem = std::strerror(errno);
        return std::nullopt;
    }
    auto bytes = ReadFileBytes(path, kLimit);
    if (!bytes) {
        problem = "cannot be read";
        return std::nullopt;
    }
    return ParseRouteSummary(*bytes, problem);
}

}  // namespace quil
