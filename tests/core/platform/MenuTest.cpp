// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Menu.h"

#include <gtest/gtest.h>

namespace quil {
namespace {

// Checks the reduction of menu texts by a table, then a tree of menus that the fixture builds
// afresh for each test. Commands are looked up through the popups, so a call on the bar reaches
// the items nested in them, while positions count the bar's own entries. Titles are compared in
// reduced form, so a popup can be named with or without its ampersand and dots.
TEST(ReduceMenuText, KeepsLettersBlanksAndSlash)
{
    const struct {
        const char* text;
        const char* reduced;
    } cases[] = {
        {"&Examine Leaves...", "Examine Leaves"},
        {"&Examine Corms/Rhizomes...", "Examine Corms/Rhizomes"},
        {"&Other Observations ...", "Other Observations "},
        {"Collect......", "Collect"},
        {"&Neighbours' Crops", "Neighbours Crops"},
        {"Caf\xc3\xa9 2", "Caf "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReduceMenuText(c.text), c.reduced) << c.text;
}

class MenuTreeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto leaves = std::make_unique<TMenu>();
        leaves->AppendItem("Look", 512).AppendItem("Cut Into", 572, true).AppendSeparator();
        auto soil = std::make_unique<TMenu>();
        soil->AppendItem("Look", 525);
        bar.AppendPopup("&Examine Leaves...", std::move(leaves));
        bar.AppendPopup("&Examine Soil...", std::move(soil));
        // The bar now holds the leaves popup at 0, the soil popup at 1 and the plain item at 2;
        // the positions expected in the tests rest on this order.
        bar.AppendItem("&Top", 700);
    }
    TMenu bar;
};

TEST_F(MenuTreeTest, FindsAndChangesItemsInsidePopups)
{
    ASSERT_NE(bar.FindByCommand(572), nullptr);
    EXPECT_TRUE(bar.FindByCommand(572)->greyed);
    EXPECT_TRUE(bar.GreyByCommand(572, false));
    EXPECT_FALSE(bar.FindByCommand(572)->greyed);
    EXPECT_TRUE(bar.CheckByCommand(525, true));
    EXPECT_TRUE(bar.FindByCommand(525)->checked);
    EXPECT_FALSE(bar.GreyByCommand(999, true));
    // A separator has command 0 but is not an item that commands find.
    EXPECT_EQ(bar.FindByCommand(0), nullptr);
}

TEST_F(MenuTreeTest, DeletesByCommandAndByPosition)
{
    EXPECT_TRUE(bar.DeleteByCommand(525));
    EXPECT_EQ(bar.PopupAt(1)->ItemCount(), 0);
    // Three entries become two, and command 700 moves up from position 2 to 1.
    EXPECT_TRUE(bar.DeleteByPosition(1));
    EXPECT_EQ(bar.ItemCount(), 2);
    EXPECT_EQ(bar.CommandAt(1), 700);
    EXPECT_FALSE(bar.DeleteByPosition(5));
    // Deleting the separator of a popup by command 0 works as pruning needs.
    EXPECT_TRUE(bar.DeleteByCommand(512));
    EXPECT_TRUE(bar.DeleteByCommand(572));
    EXPECT_TRUE(bar.DeleteByCommand(0));
    EXPECT_EQ(bar.PopupAt(0)->ItemCount(), 0);
}

TEST_F(MenuTreeTest, FindsPopupsByReducedTitleAndByCommand)
{
    EXPECT_EQ(bar.FindByReducedText("Examine Soil"), 1);
    EXPECT_EQ(bar.FindByReducedText("&Examine Soil..."), 1);
    EXPECT_EQ(bar.FindByReducedText("Examine Roots"), -1);
    EXPECT_EQ(bar.FindPopupHolding(572), 0);
    EXPECT_EQ(bar.FindPopupHolding(525), 1);
    // Command 700 lies on the bar itself and in no popup, hence -1.
    EXPECT_EQ(bar.FindPopupHolding(700), -1);
}

TEST_F(MenuTreeTest, InsertsPopupsAtPositionsAndCopiesDeeply)
{
    bar.InsertPopup(1, "&Show", std::make_unique<TMenu>());
    EXPECT_EQ(bar.ItemAt(1)->text, "&Show");
    EXPECT_EQ(bar.ItemAt(2)->text, "&Examine Soil...");
    // The copy must have popups of its own; with shared ones, greying 512 in it would show in the
    // bar too.
    TMenu copy = bar;
    copy.GreyByCommand(512, true);
    EXPECT_FALSE(bar.FindByCommand(512)->greyed);
    EXPECT_TRUE(copy.FindByCommand(512)->greyed);
}

}  // namespace
}  // namespace quil
