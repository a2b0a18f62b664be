// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The procedures of a collected insect.

#include "lab/LabSession.h"

namespace quil {
namespace {

using test::Item;
using test::LabSession;
using test::Referrals;

// These tests select a row of collected insects on the laboratory bench and check which procedures
// it offers, what they show and what they cost. SetUp puts two insects on the leaves, collects
// both and enters the laboratory. A test then scripts its dialogs and findings in the order they
// will appear and calls Run last, because selecting the row is what sets them off.
class InsectProcedures : public LabSession {
protected:
    void SetUp() override
    {
        LabSession::SetUp();
        auto s = CreateScenario();
        auto& insects = FindPart(*s, 0)->insects.emplace(kInsectsCapacity);
        InsectRecord aphid;
        aphid.microscope = Item("Siphunculi visible.", 0, "8");
        // A cost of "0" makes this a free finding, with no cost to confirm.
        aphid.rearing = Item("Winged adults.", 0, "0");
        aphid.resistance = Referrals({{"Pirimicarb", "Resistant"}, {"Imidacloprid", "Susceptible"}}, "10");
        aphid.identification = Item("Green peach aphid.", 0, "25");
        insects.Add(std::move(aphid));
        InsectRecord beetle;
        // With the other records left unset, the buttons for microscope, rearing and resistance
        // must be disabled.
        beetle.identification = Item("Flea beetle.", 0, "25");
        insects.Add(std::move(beetle));
        Load(*s);
        // The insects are taken from the scenario the window holds after loading, not from the one
        // built above.
        PlantPart& leaves = *FindPart(*window->scenario, 0);
        CollectPart("Leaves", 0);
        // The beetle, second in the scenario, is collected first and keeps number 2. The rows
        // therefore run Insect2, Insect1, and a lookup by row position instead of number would
        // open the wrong insect.
        CollectInsect("Leaves - Insect", leaves.insects->At(1), 2);
        CollectInsect("Leaves - Insect", leaves.insects->At(0), 1);
        EnterLab();
    }

    void Run(const std::string& row)
    {
        Select(kCollectedInsectsList, row);
        platform.ExpectScriptDone();
    }
};

TEST_F(InsectProcedures, AnInsectWithOnlyAnIdentificationOffersOnlyThat)
{
    EXPECT_EQ(Bench()->Control(kCollectedInsectsList)->Rows(),
              (std::vector<std::string>{"Leaves - Insect2", "Leaves - Insect1"}));
    platform.ExpectDialog(kInsectProceduresDialog, "Insect Procedures", [](ScriptedDialog& d) {
        EXPECT_FALSE(d.Enabled(kMicroscopeButton));
        EXPECT_FALSE(d.Enabled(kInsectRearingButton));
        EXPECT_FALSE(d.Enabled(kInsectResistanceButton));
        EXPECT_TRUE(d.Enabled(kPestIdentificationButton));
        d.Press(kPestIdentificationButton);
        // These commands go straight to the dialog, past the disabled buttons. They must end in
        // the message that there is no information and leave the totals alone.
        d.Dialog().EvCommand(kInsectResistanceButton);
        d.Dialog().EvCommand(kMicroscopeButton);
        d.Press(IDOK_CONTROL);
    });
    ExpectCostedFinding("Leaves - Insect2 - Pest Identification", "Flea beetle.", "25");
    ExpectNoInformation("Resistance Testing");
    ExpectNoInformation("Leaves - Insect2 - Microscope");
    Run("Leaves - Insect2");
    EXPECT_EQ(Session().actionCount, 1);
    EXPECT_EQ(Session().totalCost, 25);
}

TEST_F(InsectProcedures, EachProcedureIsChargedAndADeclinedCostChangesNothing)
{
    platform.ExpectDialog(kInsectProceduresDialog, "Insect Procedures", [](ScriptedDialog& d) {
        // The three presses meet the three microscope expectations below in turn: accepted,
        // declined, accepted again.
        d.Press(kMicroscopeButton).Press(kMicroscopeButton).Press(kMicroscopeButton);
        d.Press(kInsectRearingButton).Press(kInsectResistanceButton).Press(IDOK_CONTROL);
    });
    ExpectCostedFinding("Leaves - Insect1 - Microscope", "Siphunculi visible.", "8");
    ExpectCostDeclined();
    ExpectCostedFinding("Leaves - Insect1 - Microscope", "Siphunculi visible.", "8");
    ExpectFreeFinding("Leaves - Insect1 - Insect Rearing", "Winged adults.");
    platform.ExpectDialog(kInsecticideReferralDialog, "Select Insecticide", [](ScriptedDialog& d) {
        // Rows count from 0, so row 1 is Imidacloprid, the second referral of the aphid.
        d.DoubleClick(kReferralList, 1).Press(IDOK_CONTROL);
    });
    platform.ExpectDialog(kReferralResultsDialog, "Referral Results", [](ScriptedDialog& d) {
        EXPECT_EQ(d.Text(kReferralResultsView), "Results:\r\n\r\nImidacloprid:   Susceptible\r\n");
        d.Press(IDOK_CONTROL);
    });
    Run("Leaves - Insect1");
    EXPECT_EQ(Session().actionCount, 4);
    // Two accepted microscope looks at 8, a free rearing and a referral at 10 make 26. The
    // declined look adds neither cost nor action, which leaves four actions.
    EXPECT_EQ(Session().totalCost, 26);
}

TEST_F(InsectProcedures, ARowWithoutAMatchingInsectOpensNothing)
{
    // Entry 0 is the beetle's, as it was collected first. No insect on the leaves has number 7,
    // and no dialog is scripted, so the selection must pass without opening one.
    window->session->collectedInsects->At(0).number = 7;
    Run("Leaves - Insect2");
    EXPECT_EQ(Session().actionCount, 0);
}

}  // namespace
}  // namespace quil
