// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Ordering tests from outside: marking them, the running price with its
// reduction for a whole list, the order's charge, and the results.

#include "lab/LabSession.h"
#include "lab/ReferralDialog.h"

namespace quil {
namespace {

using test::Item;
using test::LabSession;
using test::Referrals;

using Texts = std::vector<std::string>;

// Tests the ordering of outside tests from the procedures dialog of a plant part: marking entries
// in a selection dialog, the price shown there, the charge on OK and the results that follow. The
// fixture gives one part three referral lists that differ in length and price, then enters the
// laboratory. A test calls Refer to queue the procedures and selection dialogs, queues the results
// or message that should follow, and calls OpenLeaves to play it all. Marks live in the loaded
// scenario's entries, so they carry over from one opening to the next within a test.
class Referral : public LabSession {
protected:
    void SetUp() override
    {
        LabSession::SetUp();
        auto s = CreateScenario();
        PlantPart& leaves = *FindPart(*s, 0);
        leaves.look = Item("A look.");
        // Three tests at 25 each make the reduction and its rounding visible: two marks cost 50,
        // while all three cost 67 instead of 75.
        leaves.nutrients = Referrals({{"Nitrogen", "Low"}, {"Potassium", "Normal"}, {"Zinc", "High"}}, "25",
                                     "Leaf analysis");
        leaves.viruses = Referrals({{"Mosaic virus", "Positive"}}, "40");
        // The price is an empty string here, which the order has to treat as 0.
        leaves.bacteria = Referrals({{"Fire blight", "Negative"}, {"Crown gall", "Negative"}}, "");
        Load(*s);
        CollectPart("Leaves", 0);
        EnterLab();
    }

    // Reads the scenario the window works on, not the local one that SetUp built, so tests see
    // what an order changed. The list must exist; the fixture provides it.
    ReferralList& Nutrients() { return *FindPart(*window->scenario, 0)->nutrients; }

    // Opens the procedures of the leaves, presses a referral button there and
    // plays the selection dialog.
    void Refer(int button, int selectionTemplate, const std::string& caption,
               std::function<void(ScriptedDialog&)> select)
    {
        // The referral button opens the selection dialog while the procedures dialog is still up;
        // the OK is pressed once the order is over. Button is captured by value because the script
        // runs later, in OpenLeaves, after Refer has returned.
        platform.ExpectDialog(kPlantProceduresDialog, "Procedures",
                              [=](ScriptedDialog& d) { d.Press(button).Press(IDOK_CONTROL); });
        platform.ExpectDialog(selectionTemplate, caption, std::move(select));
    }

    void ExpectResults(const std::string& text)
    {
        // The text is compared whole: the list's header, an empty line, then a line of name,
        // colon, three spaces and response for each marked test, in list order and with \r\n
        // endings.
        platform.ExpectDialog(kReferralResultsDialog, "Referral Results", [=](ScriptedDialog& d) {
            EXPECT_EQ(d.Text(kReferralResultsView), text);
            d.Press(IDOK_CONTROL);
        });
    }

    // Must come after the whole chain is queued, as the click plays it to the end.
    void OpenLeaves()
    {
        Select(kCollectedObjectsList, "Leaves");
        platform.ExpectScriptDone();
    }
};

TEST_F(Referral, ThePriceFollowsTheMarksAndAWholeListCostsNineTenths)
{
    Refer(kNutrientAnalysisButton, kNutrientsReferralDialog, "Select Nutrients", [](ScriptedDialog& d) {
        EXPECT_EQ(d.Rows(kReferralList), (Texts{"Nitrogen", "Potassium", "Zinc"}));
        EXPECT_EQ(d.Text(kReferralPrice), "0");
        // A double click toggles the mark, shown as an asterisk after the name. Two marks at 25
        // give 50, without reduction because the list is not complete.
        d.DoubleClick(kReferralList, 0).DoubleClick(kReferralList, 2);
        EXPECT_EQ(d.Rows(kReferralList), (Texts{"Nitrogen*", "Potassium", "Zinc*"}));
        EXPECT_EQ(d.Text(kReferralPrice), "50");
        d.DoubleClick(kReferralList, 1);
        EXPECT_EQ(d.Text(kReferralPrice), "67") << "75 reduced to nine tenths, truncated";
        // Taking one mark away brings the price back from 67 to the full 50, so it is worked out
        // anew from the current marks.
        d.DoubleClick(kReferralList, 2);
        EXPECT_EQ(d.Rows(kReferralList), (Texts{"Nitrogen*", "Potassium*", "Zinc"}));
        EXPECT_EQ(d.Text(kReferralPrice), "50");
        d.Press(kTestForAllButton);
        EXPECT_EQ(d.Rows(kReferralList), (Texts{"Nitrogen*", "Potassium*", "Zinc*"}));
        EXPECT_EQ(d.Text(kReferralPrice), "67");
        d.Press(IDCANCEL_CONTROL);
    });
    OpenLeaves();
    EXPECT_EQ(Session().actionCount, 0);
    EXPECT_EQ(Session().totalCost, 0);
    EXPECT_EQ(Nutrients().referred, 0);
    // The mark is stored in the scenario's entry itself and not in the dialog, which is why
    // closing with Cancel does not undo it.
    EXPECT_EQ(Nutrients().entries.At(2).selected, 1) << "Cancel keeps the marks";
}

// The keyboard: arrows move the cursor (a selection change, which marks
// nothing), Space marks or unmarks the test under it and the cursor stays
// there; Enter is still OK.
TEST_F(Referral, SpaceMarksTheTestUnderTheCursorAsADoubleClickDoes)
{
    Refer(kNutrientAnalysisButton, kNutrientsReferralDialog, "Select Nutrients", [](ScriptedDialog& d) {
        d.Select(kReferralList, 1);
        EXPECT_EQ(d.Rows(kReferralList), (Texts{"Nitrogen", "Potassium", "Zinc"}));
        d.PressSpace(kReferralList);
        EXPECT_EQ(d.Rows(kReferralList), (Texts{"Nitrogen", "Potassium*", "Zinc"}));
        EXPECT_EQ(d.Text(kReferralPrice), "25");
        EXPECT_EQ(d.Control(kReferralList).Selection(), 1) << "the cursor stays on the marked row";
        d.PressSpace(kReferralList);
        EXPECT_EQ(d.Rows(kReferralList), (Texts{"Nitrogen", "Potassium", "Zinc"}));
        d.Select(kReferralList, 2).PressSpace(kReferralList);
        EXPECT_EQ(d.Rows(kReferralList), (Texts{"Nitrogen", "Potassium", "Zinc*"}));
        // Enter orders the one test still marked, so the results list only Zinc and the charge is
        // a single 25.
        d.PressEnter(kReferralList);
    });
    ExpectResults("Leaf analysis\r\n\r\nZinc:   High\r\n");
    OpenLeaves();
    EXPECT_EQ(Session().totalCost, 25);
}

TEST_F(Referral, AnOrderIsChargedCountedAndAnsweredAndItsMarksStay)
{
    // Cleared first, so that the check after the order shows only what the order did to the flag.
    window->session->unsavedChanges = 0;
    Refer(kNutrientAnalysisButton, kNutrientsReferralDialog, "Select Nutrients", [](ScriptedDialog& d) {
        d.DoubleClick(kReferralList, 0).DoubleClick(kReferralList, 2).Press(IDOK_CONTROL);
    });
    ExpectResults("Leaf analysis\r\n\r\nNitrogen:   Low\r\nZinc:   High\r\n");
    OpenLeaves();
    EXPECT_EQ(Session().actionCount, 1);
    EXPECT_EQ(Session().totalCost, 50);
    EXPECT_EQ(Session().unsavedChanges, 0) << "an order leaves the unsaved flag alone";
    EXPECT_EQ(Nutrients().referred, 1);

    // Opened again: the earlier tests are marked and priced; ordering again
    // charges for all of them.
    Refer(kNutrientAnalysisButton, kNutrientsReferralDialog, "Select Nutrients", [](ScriptedDialog& d) {
        EXPECT_EQ(d.Rows(kReferralList), (Texts{"Nitrogen*", "Potassium", "Zinc*"}));
        EXPECT_EQ(d.Text(kReferralPrice), "50");
        // The third mark completes the list, so this order costs 67. Together with the first
        // order's 50 that makes the 117 checked below; tests already paid for are not deducted.
        d.DoubleClick(kReferralList, 1).Press(IDOK_CONTROL);
    });
    ExpectResults("Leaf analysis\r\n\r\nNitrogen:   Low\r\nPotassium:   Normal\r\nZinc:   High\r\n");
    OpenLeaves();
    EXPECT_EQ(Session().actionCount, 2);
    EXPECT_EQ(Session().totalCost, 117);
}

// OK without marks brings the note in place of the results dialog. It counts as no order: cost,
// actions and referred all stay at 0.
TEST_F(Referral, NothingSelectedClosesWithANoteAndNoCharge)
{
    Refer(kNutrientAnalysisButton, kNutrientsReferralDialog, "Select Nutrients",
          [](ScriptedDialog& d) { d.Press(IDOK_CONTROL); });
    platform.ExpectMessage("No items were selected for analysis.", "Please note").WithIcon(TIcon::Exclamation);
    OpenLeaves();
    EXPECT_EQ(Session().actionCount, 0);
    EXPECT_EQ(Session().totalCost, 0);
    EXPECT_EQ(Nutrients().referred, 0);
}

TEST_F(Referral, ASingleTestIsNeverReducedAndAnEmptyPriceIsFree)
{
    Refer(kVirusTestingButton, kVirusReferralDialog, "Select Viruses", [](ScriptedDialog& d) {
        d.Press(kTestForAllButton);
        // One test is also the whole list, but the price stays at the full 40; nine tenths would
        // be 36.
        EXPECT_EQ(d.Text(kReferralPrice), "40");
        d.Press(IDOK_CONTROL);
    });
    // The results dialog's help is the referrals' too.
    platform.ExpectDialog(kReferralResultsDialog, "Referral Results", [](ScriptedDialog& d) {
        // The header is the default of Referrals, as the fixture names none for this list.
        EXPECT_EQ(d.Text(kReferralResultsView), "Results:\r\n\r\nMosaic virus:   Positive\r\n");
        d.Press(kHelpButton).Press(IDOK_CONTROL);
    });
    // Queued after the results dialog because the help button is pressed inside it.
    platform.ExpectHelp("Referrals");
    OpenLeaves();
    Refer(kBacterialTestsButton, kBacteriaReferralDialog, "Select Bacteria", [](ScriptedDialog& d) {
        d.Press(kTestForAllButton);
        EXPECT_EQ(d.Text(kReferralPrice), "0");
        d.Press(IDOK_CONTROL);
    });
    ExpectResults("Results:\r\n\r\nFire blight:   Negative\r\nCrown gall:   Negative\r\n");
    OpenLeaves();
    EXPECT_EQ(Session().actionCount, 2) << "a free order is still an action";
    EXPECT_EQ(Session().totalCost, 40);
}

TEST_F(Referral, HelpAndAMissingListGiveTheirMessages)
{
    Refer(kNutrientAnalysisButton, kNutrientsReferralDialog, "Select Nutrients",
          [](ScriptedDialog& d) { d.Press(kHelpButton).Press(IDCANCEL_CONTROL); });
    platform.ExpectHelp("Referrals");
    OpenLeaves();
    // A command that reaches a disabled button still only gets a message.
    platform.ExpectDialog(kPlantProceduresDialog, "Procedures", [](ScriptedDialog& d) {
        // The fixture gives the leaves no pesticide list, so the button is disabled and the
        // command sent to it finds nothing to select from.
        EXPECT_FALSE(d.Enabled(kPesticideResidueButton));
        d.Dialog().EvCommand(kPesticideResidueButton);
        d.Press(IDOK_CONTROL);
    });
    ExpectNoInformation("Pesticides");
    OpenLeaves();
}

}  // namespace
}  // namespace quil
