// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The route summary beside a compiled scenario: written and read back, and
// refused plainly when it is something else.

#include <gtest/gtest.h>

#include "results/RouteSummary.h"
#include "support/TempFolder.h"

namespace quil {
namespace {

TEST(RouteSummaryTest, ReadsBackWhatItWrites)
{
    RouteSummary summary{247, {{0, "Leaves: Look"}, {4, "Soil: Insect 1: Microscope"}}};
    std::string problem;
    auto read = ParseRouteSummary(FormatRouteSummary(summary), problem);
    // Stops the test here, because the lines below dereference the result.
    ASSERT_TRUE(read) << problem;
    EXPECT_EQ(read->cost, 247);
    ASSERT_EQ(read->expected.size(), 2u);
    EXPECT_EQ(read->expected[1].index, 4u);
    // The place itself holds colons and blanks, so it has to be read to the end of its line and
    // not split at them.
    EXPECT_EQ(read->expected[1].where, "Soil: Insect 1: Microscope");
    EXPECT_TRUE(read->Expects(4));
    // Expects goes by the stored index: the list has an entry at position 1, but its index is 4.
    EXPECT_FALSE(read->Expects(1));
}

TEST(RouteSummaryTest, RefusesWhatIsNoSummary)
{
    struct Case {
        const char* text;
        const char* problem;
    };
    for (const Case& c : {Case{"", "empty route summary"}, Case{"cost 5\n", "not a route summary"},
                          Case{"QUILLOMAR ROUTE 1\n", "the route summary has no cost"},
                          Case{"QUILLOMAR ROUTE 1\ncost -4\n", "line 2 of the route summary cannot be read"},
                          Case{"QUILLOMAR ROUTE 1\ncost 4\nclue x Leaves\n",
                               "line 3 of the route summary cannot be read"}}) {
        std::string problem;
        EXPECT_FALSE(ParseRouteSummary(c.text, problem)) << c.text;
        EXPECT_EQ(problem, c.problem) << c.text;
    }
}

TEST(RouteSummaryTest, AMissingFileMeansTheRouteIsNotKnown)
{
    test::TempFolder folder;
    // Filled beforehand to show that the call clears it. An empty problem tells a missing file
    // from a damaged one.
    std::string problem = "left over";
    EXPECT_FALSE(ReadRouteSummary(folder.Path("none.app.route"), problem));
    EXPECT_EQ(problem, "");
}

}  // namespace
}  // namespace quil
