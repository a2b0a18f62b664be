// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "results/ResultsReport.h"

#include <array>
#include <cstdio>
#include <string_view>
#include <utility>

#include "debrief/PointsToNote.h"
#include "resources/CommandIds.h"
#include "files/ReplaceFile.h"

namespace quil {

namespace {

// Builds the text of a trainee's results report from a session and a local time, and writes it to
// a file. The session's fields and the feedback section are joined with bare line feeds, and one
// last pass turns every break into CR LF before the text reaches the file functions. ParseReport
// in ResultFile.cpp takes this layout apart by exact match, so labels, their trailing blanks,
// blank lines and the order of sections have to change in both places together.
constexpr std::array<const char*, 7> kWeekdays = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
// Indexed by tm_mon, which counts from 0 for January, as tm_wday does from 0 for Sunday.
// SortableDate accepts just these spellings.
constexpr std::array<const char*, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// The report is read by people anywhere, so the names are English whatever
// the machine's locale.
template <std::size_t N>
const char* NameAt(const std::array<const char*, N>& names, int index)
{
    return index >= 0 && static_cast<std::size_t>(index) < N ? names[static_cast<std::size_t>(index)] : "???";
}

std::string FormatReportDate(const std::tm& when)
{
    // Five numbers of at most 11 characters, two names and the separators come to 67, so the line
    // is never cut.
    std::array<char, 96> line{};
    std::snprintf(line.data(), line.size(), "%s %s %02d %02d:%02d:%02d %4d", NameAt(kWeekdays, when.tm_wday),
                  NameAt(kMonths, when.tm_mon), when.tm_mday, when.tm_hour, when.tm_min, when.tm_sec,
                  when.tm_year + 1900);
    return line.data();
}

// Every line ends in CR LF exactly once. Texts typed into a multi-line edit
// or read from a scenario may already hold CR LF, or a lone CR; each counts
// as one line break.
std::string WithCrLf(std::string_view text)
{
    std::string converted;
    // Room for one added byte in every 16; a text with more lone breaks just makes the string
    // grow.
    converted.reserve(text.size() + text.size() / 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            converted += "\r\n";
            // Skips the LF of a pair, so "a\r\nb\rc\n" becomes "a\r\nb\r\nc\r\n" and a converted
            // text passes through unchanged.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            converted += c;
        }
    }
    return converted;
}

std::tm LocalTimeNow()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // The result points to storage that later time calls may overwrite, hence the copy. On failure
    // the zeroed fields give "Sun Jan 00 00:00:00 1900", whose day 0 SortableDate refuses.
    if (const std::tm* converted = std::localtime(&now))
        local = *converted;
    return local;
}

}  // namespace

std::string ComposeReportFeedback(const TraineeSession& session)
{
    const Scenario* scenario = session.scenario;
    auto item = [scenario](int commandId) -> const InfoItem* {
        return scenario != nullptr ? FindCommandItem(*scenario, commandId) : nullptr;
    };
    const bool withheld = scenario != nullptr && !scenario->solutionAvailable;
    auto text = [withheld](const InfoItem& item) -> const std::string& {
        // Static because the lambda returns a reference, which must outlive the call.
        static const std::string kWithheld = kWithheldText;
        return withheld ? kWithheld : item.text;
    };

    std::string feedback = "SOLUTION AND FEEDBACK\n\nTHE SOLUTION IS:\n\n";
    const InfoItem* solution = item(cmd::SolutionItem);
    // A missing solution gets this notice even when the texts are withheld, as only an item that
    // exists passes through text().
    feedback += solution != nullptr ? text(*solution) : "SOLUTION NOT ENTERED!";
    feedback += "\n\n";
    if (const InfoItem* general = item(cmd::GeneralFeedbackItem))
        feedback += "GENERAL DEBRIEFING\n\n" + text(*general) + "\n\n";
    // Written even without a scenario, since ParseReport takes a report lacking these words as
    // truncated.
    feedback += "POINTS TO NOTE";
    if (scenario != nullptr)
        feedback += CollectPointsToNote(*scenario, kReportPointSeparator);
    if (const InfoItem* route = item(cmd::OptimalRouteItem))
        feedback += "\n\nOptimal Route\n\n" + text(*route) + "\n\n";
    // No line feeds of its own: without an optimal route it runs on after the last point.
    if (const InfoItem* action = item(cmd::RecommendedActionItem))
        feedback += "Recommended Action\n\n" + text(*action) + "\n\n";
    return feedback;
}

std::string ComposeResultsReport(const TraineeSession& session, const std::tm& localTime)
{
    std::string report = FormatReportDate(localTime) + "\n\n";
    report += "NAME:  " + session.traineeName + "\n";
    report += "NUMBER:  " + session.studentNumber + "\n";
    report += "SCENARIO FILENAME:  " + session.scenarioFileName + "\n";
    report += "NUMBER OF ACTIONS:  " + std::to_string(session.actionCount) + "\n";
    report += "ACCUMULATED COSTS:   $ " + std::to_string(session.totalCost) + "\n\n";

    const std::array<std::pair<const char*, const std::string*>, 6> diagnosis = {{
        {"PRELIMINARY DIAGNOSIS: ", &session.preliminaryDiagnosis},
        {"PRELIMINARY JUSTIFICATION:  ", &session.preliminaryJustification},
        {"PRELIMINARY RECOMMENDATION:  ", &session.preliminaryRecommendation},
        {"FINAL DIAGNOSIS: ", &session.finalDiagnosis},
        {"FINAL JUSTIFICATION:  ", &session.finalJustification},
        {"FINAL RECOMMENDATION:  ", &session.finalRecommendation},
    }};
    // An empty text still leaves both blank lines, which UntilHeading needs to find the next
    // heading and return an empty field.
    for (const auto& [heading, text] : diagnosis) {
        report += heading;
        report += "\n\n" + *text + "\n\n";
    }

    report += ComposeReportFeedback(session);
    // Converted last, so that breaks inside the session's and scenario's texts are treated like
    // those of the layout.
    return WithCrLf(report);
}

bool WriteResultsReport(const TraineeSession& session, const std::string& fileName)
{
    return WriteResultsReport(session, fileName, LocalTimeNow());
}

bool WriteResultsReport(const TraineeSession& session, const std::string& fileName, const std::tm& localTime)
{
    // False means the report could not be written; a file already under that name then stays as it
    // was.
    return ReplaceWithReadOnlyFile(fileName, ComposeResultsReport(session, localTime));
}

FilePlacement WriteNewResultsReport(const TraineeSession& session, const std::string& fileName)
{
    return WriteNewResultsReport(session, fileName, LocalTimeNow());
}

FilePlacement WriteNewResultsReport(const TraineeSession& session, const std::string& fileName,
                                    const std::tm& localTime)
{
    // Passes the FilePlacement on unchanged, so the caller learns more than the plain success or
    // failure of WriteResultsReport.
    return CreateReadOnlyFile(fileName, ComposeResultsReport(session, localTime));
}

}  // namespace quil
