// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "results/ResultsReport.h"

#include <gtest/gtest.h>

#include "../debrief/ClueBuilders.h"
#include "ReportTestSupport.h"

namespace quil {
namespace {

using test::AddCommandItem;
using test::Clue;
using test::GoldenReport;
using test::LocalTime;

// The scenario pointer is left for the caller to set, because the session does not own the
// scenario: each test keeps it in a local that must outlive the call to ComposeResultsReport.
TraineeSession SignedIn()
{
    TraineeSession session;
    session.traineeName = "Ann Lee";
    session.studentNumber = "S1234";
    session.scenarioFileName = "scab1.app";
    return session;
}

TEST(ResultsReport, NoDiagnosisEnteredZeroCostAndEveryFeedbackPiece)
{
    auto scenario = CreateScenario();
    // The command number picks the section: 625 goes under THE SOLUTION IS, 630 under GENERAL
    // DEBRIEFING, 626 under Optimal Route and 629 under Recommended Action.
    AddCommandItem(*scenario, 625, "Apple scab.");
    AddCommandItem(*scenario, 630, "Scab spreads in wet springs.");
    AddCommandItem(*scenario, 626, "Look, then microscope.");
    AddCommandItem(*scenario, 629, "Spray a fungicide.");
    // The last argument, 1, marks the clue as carried out, so the report prints the first text.
    // The next test leaves it out and gets the second.
    scenario->parts.At(0).look = Clue("You looked at the leaves.", "", 1);
    TraineeSession session = SignedIn();
    session.scenario = scenario.get();
    session.actionCount = 3;

    // LocalTime takes the year, the month from 1, the day, the weekday from Sunday as 0, then the
    // time: 3, 5, 2 gives "Tue Mar 05".
    EXPECT_EQ(ComposeResultsReport(session, LocalTime(2024, 3, 5, 2, 9, 7, 3)), GoldenReport(R"(
Tue Mar 05 09:07:03 2024

NAME:  Ann Lee
NUMBER:  S1234
SCENARIO FILENAME:  scab1.app
NUMBER OF ACTIONS:  3
ACCUMULATED COSTS:   $ 0

PRELIMINARY DIAGNOSIS:·

No preliminary diagnosis entered

PRELIMINARY JUSTIFICATION:··

No preliminary justification entered

PRELIMINARY RECOMMENDATION:··

No preliminary recommendation entered

FINAL DIAGNOSIS:·

No final diagnosis entered

FINAL JUSTIFICATION:··

No final justification entered

FINAL RECOMMENDATION:··

No final recommendation entered

SOLUTION AND FEEDBACK

THE SOLUTION IS:

Apple scab.

GENERAL DEBRIEFING

Scab spreads in wet springs.

POINTS TO NOTE

You looked at the leaves.

Optimal Route

Look, then microscope.

Recommended Action

Spray a fungicide.

)"));
}

// A multi-line edit stores CR LF and scenario texts may hold any line end;
// each is written as one CR LF, so no line ends in CR CR LF.
TEST(ResultsReport, EnteredTextsWithLineBreaksNegativeCostAndNoSolutionItem)
{
    auto scenario = CreateScenario();
    // Without item 625 the solution heading stays and "SOLUTION NOT ENTERED!" stands under it,
    // while the sections for 630 and 626 vanish together with their headings.
    AddCommandItem(*scenario, 629, "Spray.");
    scenario->parts.At(0).look = Clue("", "You never looked at the leaves.");
    TraineeSession session = SignedIn();
    session.scenario = scenario.get();
    // Negative numbers are printed as they are, -2 and "$ -120", neither clamped to zero nor
    // refused.
    session.actionCount = -2;
    session.totalCost = -120;
    session.preliminaryDiagnosis = "Scab";
    session.preliminaryJustification = "Spots on leaves.\nCracked fruit.";
    session.preliminaryRecommendation = "Wait";
    session.finalDiagnosis = "Apple scab";
    // A CR LF pair must count as one break and a lone CR as one too: the three sentences come out
    // on three lines with no blank line between them.
    session.finalJustification = "Olive spots.\r\nSpores seen.\rAsci found.";
    // Assigned but empty differs from never assigned: this prints an empty line, where the test
    // above gets "No final recommendation entered".
    session.finalRecommendation = "";

    EXPECT_EQ(ComposeResultsReport(session, LocalTime(1999, 12, 31, 5, 23, 59, 59)), GoldenReport(R"(
Fri Dec 31 23:59:59 1999

NAME:  Ann Lee
NUMBER:  S1234
SCENARIO FILENAME:  scab1.app
NUMBER OF ACTIONS:  -2
ACCUMULATED COSTS:   $ -120

PRELIMINARY DIAGNOSIS:·

Scab

PRELIMINARY JUSTIFICATION:··

Spots on leaves.
Cracked fruit.

PRELIMINARY RECOMMENDATION:··

Wait

FINAL DIAGNOSIS:·

Apple scab

FINAL JUSTIFICATION:··

Olive spots.
Spores seen.
Asci found.

FINAL RECOMMENDATION:··



SOLUTION AND FEEDBACK

THE SOLUTION IS:

SOLUTION NOT ENTERED!

POINTS TO NOTE

You never looked at the leaves.Recommended Action

Spray.

)"));
}

struct DateCase {
    std::tm when;
    const char* line;
};

TEST(ResultsReport, DateLineUsesEnglishNamesAndFixedWidths)
{
    // Day and time are filled with zeros to two digits, but the year with a blank to four, so 987
    // follows two spaces.
    const DateCase cases[] = {
        {LocalTime(2006, 1, 1, 0, 0, 0, 0), "Sun Jan 01 00:00:00 2006"},
        {LocalTime(2023, 9, 9, 6, 7, 8, 9), "Sat Sep 09 07:08:09 2023"},
        {LocalTime(2010, 6, 16, 3, 12, 30, 45), "Wed Jun 16 12:30:45 2010"},
        {LocalTime(987, 11, 20, 4, 1, 2, 3), "Thu Nov 20 01:02:03  987"},
    };
    // Nothing is filled in, since only the date line is compared.
    TraineeSession session;
    for (const DateCase& testCase : cases) {
        const std::string report = ComposeResultsReport(session, testCase.when);
        // If the report held no CR LF, find would return npos and substr the whole report, so the
        // comparison would fail and show it all.
        EXPECT_EQ(report.substr(0, report.find("\r\n")), testCase.line);
    }
}

}  // namespace
}  // namespace quil
