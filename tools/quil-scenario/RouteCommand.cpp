// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include <iostream>

#include "Commands.h"
#include "CropMenus.h"
#include "Route.h"
#include "ScenarioSource.h"
#include "TutorNames.h"

namespace quil {

namespace {

constexpr const char* kRouteUsage = "quil-scenario route [--crop CROP] FILE.yaml";

constexpr const char* kRouteHelp = R"(Usage: quil-scenario route [--crop CROP] FILE.yaml

Plays the route written in the source's "route:" block as a trainee would
take it, with the program's own menus and rules, and prints on standard
output each step with what it costs, the total cost, the points to note in
the order the trainee reads them, and for every important clue whether the
route obtains it. A step that cannot be taken (its menu item is greyed or
missing, nothing was collected for the laboratory) is an error on standard
error at its line:

  FILE:LINE: error: route: "Leaves > Cut Into": why it cannot be taken

Options:
  --crop CROP   the crop type, by name or extension (Lettuce, ltc); without
                it the crop comes from the source's "crop:" key

Exit status: 0 when every step can be taken, 1 when one cannot or the
source has no route or an error, 2 for a wrong command line.
)";

std::string Dollars(int amount)
{
    return "$" + std::to_string(amount);
}

// Prints on standard output in a fixed order: numbered steps, total, points, clues. A step with an
// error still takes its number but shows no cost, so the numbering matches the order of the steps
// in the source.
void PrintRoute(const PlayedRoute& played)
{
    std::cout << "Route:\n";
    for (std::size_t i = 0; i < played.steps.size(); ++i) {
        const PlayedStep& step = played.steps[i];
        std::cout << "  " << (i + 1) << ". " << step.step.text;
        if (!step.error.empty())
            std::cout << "  (cannot be taken)\n";
        else
            std::cout << "  " << Dollars(step.cost) << '\n';
    }
    std::cout << "Total cost: " << Dollars(played.total) << "\n\nPoints to note:\n";
    std::size_t start = 0;
    const std::string separator(kReportPointSeparator);
    const std::string& points = played.pointsToNote;
    if (points.empty())
        std::cout << "  (none)\n";
    // Each pass first skips one separator, so the text must begin with one, not just have them
    // between points. With a two-character separator "##", "##A##BC" prints "A" from position 2,
    // goes on from 3, then prints "BC" from 5 to the end.
    while (start < points.size()) {
        start += separator.size();
        std::size_t end = points.find(separator, start);
        std::cout << "  - " << points.substr(start, end == std::string::npos ? end : end - start) << '\n';
        start = end == std::string::npos ? points.size() : end;
    }
    std::cout << "\nImportant clues (" << played.Obtained() << " of " << played.clues.size() << " obtained):\n";
    for (const RouteClue& clue : played.clues)
        std::cout << "  " << (clue.obtained ? "obtained  " : "missed    ") << clue.where << '\n';
}

}  // namespace

// Runs in three stages: arguments, then everything that keeps the route from being played, then
// the play itself. Only the last stage writes the route to standard output.
int RunRoute(const std::vector<std::string>& arguments)
{
    // Tested before parsing, so that help can be asked for without naming a FILE.
    if (WantsHelp(arguments)) {
        std::cout << kRouteHelp;
        return kExitOk;
    }
    std::optional<ParsedArguments> parsed = ParseArguments(arguments, 1, kRouteUsage, {"--crop"});
    if (!parsed)
        return kExitUsage;
    const std::string& path = parsed->positional[0];
    // Stays null unless --crop sets it; the fallback to the source's crop depends on that.
    const CropType* crop = nullptr;
    if (!CropOption(*parsed, kRouteUsage, crop))
        return kExitUsage;
    std::string yaml;
    if (!ReadTextFile(path, yaml))
        return kExitFailed;
    ScenarioSource source = LoadScenarioSource(yaml);
    std::vector<Finding> findings;
    // Only errors stop the command; findings of other severities are dropped here. The kept ones
    // are moved out, so source.findings must not be read afterwards.
    for (Finding& finding : source.findings)
        if (finding.severity == Severity::Error)
            findings.push_back(std::move(finding));
    // A crop given on the command line wins over the one in the source.
    crop = crop ? crop : source.crop;
    // This check and the next add a finding only while there is none, so a source with errors, or
    // without a crop, is not also reported for a missing route.
    if (findings.empty() && !crop)
        findings.push_back({Severity::Error, "", "the crop is not known: write \"crop: NAME\" in the source or "
                                                 "give --crop NAME", 0, false});
    if (findings.empty() && !source.route.present)
        findings.push_back({Severity::Error, "", "the source has no \"route:\" block to play", 0, false});
    if (!findings.empty()) {
        // The crop can still be null here, and the scenario is dereferenced even when loading
        // found errors.
        NameForTutor(findings, *source.scenario, crop);
        ReportFindings(path, std::move(findings));
        return kExitFailed;
    }
    const PlayedRoute played = PlayRoute(*source.scenario, *crop, source.route.steps);
    // The list is empty at this point, so afterwards it holds just the steps that could not be
    // taken, and the exit status can rest on it.
    for (const PlayedStep& step : played.steps)
        if (!step.error.empty())
            findings.push_back({Severity::Error, "route", "\"" + step.step.text + "\": " + step.error,
                                step.step.line, false});
    PrintRoute(played);
    // Passed without a move, unlike above, because the return line still reads the list.
    ReportFindings(path, findings);
    return findings.empty() ? kExitOk : kExitFailed;
}

}  // namespace quil
