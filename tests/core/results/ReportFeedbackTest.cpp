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

// Checks the whole text ComposeReportFeedback returns for a session, blank lines included. A table
// pairs a builder, which fills a fresh scenario with some of the pieces, with the exact text
// expected; one loop runs the table, and a second test covers a session without a scenario. The
// expected strings show that a missing piece drops out together with its heading, except for the
// solution, which gets a line of its own instead, and the points, whose heading stays.
constexpr const char* kHead = "SOLUTION AND FEEDBACK\n\nTHE SOLUTION IS:\n\n";

// The builder is a plain function pointer, so the lambdas in the table must not capture anything.
struct FeedbackCase {
    const char* name;
    void (*build)(Scenario&);
    std::string expected;
};

// The look clue fills only its first text and the cutInto clue only its second, so the expected
// strings show that a point can come from either, with look listed first.
void TwoPoints(Scenario& scenario)
{
    scenario.parts.At(0).look = Clue("You looked at the leaves.", "", 1);
    scenario.parts.At(0).cutInto = Clue("", "You never cut into the leaves.");
}

// The blank line before "Optimal Route" arrives with that section and not with the last point.
// This is why texts that stop at a point, or at the bare heading, end without a line feed.
const FeedbackCase kCases[] = {
    {"every piece present",
     [](Scenario& s) {
         AddCommandItem(s, 625, "Apple scab.");
         AddCommandItem(s, 630, "Scab spreads in wet springs.");
         AddCommandItem(s, 626, "Look, then microscope.");
         AddCommandItem(s, 629, "Spray.");
         TwoPoints(s);
     },
     std::string(kHead) +
         "Apple scab.\n\nGENERAL DEBRIEFING\n\nScab spreads in wet springs.\n\nPOINTS TO NOTE"
         "\n\nYou looked at the leaves.\n\nYou never cut into the leaves."
         "\n\nOptimal Route\n\nLook, then microscope.\n\nRecommended Action\n\nSpray.\n\n"},
    {"no solution item",
     [](Scenario& s) { AddCommandItem(s, 630, "General."); },
     std::string(kHead) + "SOLUTION NOT ENTERED!\n\nGENERAL DEBRIEFING\n\nGeneral.\n\nPOINTS TO NOTE"},
    {"without optimal route and recommended action the last point ends it",
     [](Scenario& s) {
         AddCommandItem(s, 625, "Scab.");
         TwoPoints(s);
     },
     std::string(kHead) +
         "Scab.\n\nPOINTS TO NOTE\n\nYou looked at the leaves.\n\nYou never cut into the leaves."},
    {"without points the heading ends it",
     [](Scenario& s) { AddCommandItem(s, 625, "Scab."); },
     std::string(kHead) + "Scab.\n\nPOINTS TO NOTE"},
    {"recommended action without optimal route runs on after the last point",
     [](Scenario& s) {
         AddCommandItem(s, 625, "Scab.");
         AddCommandItem(s, 629, "Spray.");
         TwoPoints(s);
     },
     std::string(kHead) + "Scab.\n\nPOINTS TO NOTE\n\nYou looked at the leaves.\n\nYou never cut into the "
                          "leaves.Recommended Action\n\nSpray.\n\n"},
    {"recommended action without optimal route or points runs on after the heading",
     [](Scenario& s) { AddCommandItem(s, 629, "Spray."); },
     std::string(kHead) + "SOLUTION NOT ENTERED!\n\nPOINTS TO NOTERecommended Action\n\nSpray.\n\n"},
    {"a withheld solution keeps the headings and the points, each text one line",
     [](Scenario& s) {
         // Swaps each entered command text for one fixed line and leaves headings and points
         // alone. The next case enters no solution and still gets the "not entered" text, so
         // absence outranks withholding.
         s.solutionAvailable = 0;
         AddCommandItem(s, 625, "Apple scab.");
         // The line feed checks that a text of two lines still gives a single withheld line.
         AddCommandItem(s, 630, "Scab spreads\nin wet springs.");
         AddCommandItem(s, 626, "Look, then microscope.");
         AddCommandItem(s, 629, "Spray.");
         TwoPoints(s);
     },
     std::string(kHead) +
         "Withheld by the author of this case.\n\nGENERAL DEBRIEFING\n\nWithheld by the author of this case."
         "\n\nPOINTS TO NOTE\n\nYou looked at the leaves.\n\nYou never cut into the leaves."
         "\n\nOptimal Route\n\nWithheld by the author of this case.\n\nRecommended Action\n\n"
         "Withheld by the author of this case.\n\n"},
    {"a withheld solution that was never entered is still not entered",
     [](Scenario& s) { s.solutionAvailable = 0; },
     std::string(kHead) + "SOLUTION NOT ENTERED!\n\nPOINTS TO NOTE"},
    {"optimal route without recommended action",
     [](Scenario& s) { AddCommandItem(s, 626, "Look first."); },
     std::string(kHead) + "SOLUTION NOT ENTERED!\n\nPOINTS TO NOTE\n\nOptimal Route\n\nLook first.\n\n"},
};

TEST(ReportFeedback, ComposesThePiecesPresentInTheirOrder)
{
    for (const FeedbackCase& testCase : kCases) {
        SCOPED_TRACE(testCase.name);
        // Builders add to what they are given, so each case starts from its own scenario. The
        // session holds a raw pointer to it, so it must live until the text is composed.
        auto scenario = CreateScenario();
        testCase.build(*scenario);
        TraineeSession session;
        session.scenario = scenario.get();
        EXPECT_EQ(ComposeReportFeedback(session), testCase.expected);
    }
}

TEST(ReportFeedback, SessionWithoutScenarioHasNoSolutionAndNoPoints)
{
    TraineeSession session;
    // The same text as for a scenario without command items or points.
    EXPECT_EQ(ComposeReportFeedback(session), std::string(kHead) + "SOLUTION NOT ENTERED!\n\nPOINTS TO NOTE");
}

}  // namespace
}  // namespace quil
