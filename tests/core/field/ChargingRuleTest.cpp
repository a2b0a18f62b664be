// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "field/InformationDisplay.h"

namespace quil {
namespace {

// Checks the arithmetic of charging on a bare session, with no window: a cost text is turned into
// a number, added to the total, and actions are counted. Numbers, total and count are signed
// 16-bit values that wrap round at their limits.
TEST(ChargingRule, CostTextIsReadAsASigned16BitNumber)
{
    const struct {
        const char* text;
        int value;
    } cases[] = {
        {"", 0},
        {"0", 0},
        {"abc", 0},
        {"-", 0},
        {" - 5", 0},  // the sign must touch the digits
        {"25", 25},
        {"   42", 42},
        {"\t7", 7},
        {"+8", 8},
        {"-3", -3},
        {"12abc", 12},
        {"1 2", 1},
        {"007", 7},
        {"32767", 32767},
        {"32768", -32768},
        {"40000", -25536},
        {"-40000", 25536},
        {"65537", 1},
        {"1000000000000000000005", 5},  // only the low 16 bits of a long number
        {"123456789012345678901234567890", 2770},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ConvertCost(c.text), c.value) << '"' << c.text << '"';
}

TEST(ChargingRule, CostsAddWithWrapAround)
{
    TraineeSession session;
    session.totalCost = 32760;
    ChargeCost(session, "10");
    // 32760 + 10 = 32770, which wraps to 32770 - 65536 = -32766.
    EXPECT_EQ(session.totalCost, -32766);
    ChargeCost(session, "-5");
    EXPECT_EQ(session.totalCost, 32765);  // back past the bottom
    session.totalCost = -32768;
    ChargeCost(session, "-1");
    EXPECT_EQ(session.totalCost, 32767);
    ChargeCost(session, "abc");
    EXPECT_EQ(session.totalCost, 32767);
}

TEST(ChargingRule, CountingAnActionMayLeaveTheUnsavedFlag)
{
    TraineeSession session;
    // Passing false counts the action but leaves unsavedChanges at 0; the default call sets it.
    CountAction(session, false);
    EXPECT_EQ(session.actionCount, 1);
    EXPECT_EQ(session.unsavedChanges, 0);
    CountAction(session);
    EXPECT_EQ(session.actionCount, 2);
    EXPECT_EQ(session.unsavedChanges, 1);
    session.actionCount = 32767;
    CountAction(session);
    EXPECT_EQ(session.actionCount, -32768);
}

}  // namespace
}  // namespace quil
