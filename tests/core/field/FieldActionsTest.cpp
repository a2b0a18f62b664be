// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The field actions a loaded scenario answers: looking at and cutting into
// plant parts, examining the soil, and the findings behind menu commands.

#include "support/FieldSession.h"
#include "support/MenuDescription.h"

namespace quil {
namespace {

using test::DescribeMenu;
using test::FieldSession;
using test::Item;

// Drives the field actions through the menu against a scripted platform. SetUp signs a trainee in
// and loads one scenario holding every finding the tests ask for; each test then queues the
// dialogs it expects, chooses a command, and reads the outcome from the session's counters and the
// menu. The queueing has to come before the command that opens the dialogs, and the closing
// ExpectScriptDone checks that none was left unused.
class FieldActions : public FieldSession {
protected:
    void SetUp() override
    {
        StartSignedIn();
        auto s = CreateScenario();
        FindPart(*s, 0)->look = Item("Spots on the leaves.");
        FindPart(*s, 0)->cutInto = Item("Brown inside.");
        FindPart(*s, 0)->microscope = Item("Conidia.");
        s->soil.emplace();
        s->soil->examineClosely = Item("Wet clay.");
        s->soil->baermannFunnel = Item("No nematodes.");
        s->commandItems.Add(Item("Neighbour grows pears.", 541));
        // The third argument is the cost as text. It makes this finding ask before it is shown,
        // unlike command 541.
        s->commandItems.Add(Item("Half the fruit is spotted.", 612, "25"));
        Load(*s);
    }
};

TEST_F(FieldActions, LookShowsThePartAndUnlocksItsPopup)
{
    ExpectFinding("Examine Leaves Closely", "Spots on the leaves.");
    Choose(cmd::FirstLook);
    EXPECT_EQ(DescribeMenu(*ActionMenu().PopupAt(0)),
              "Look 512\nCut Into 572\nCollect... 592\n");
    EXPECT_EQ(Session().actionCount, 1);
    EXPECT_EQ(Session().unsavedChanges, 1);
    ExpectFinding("Examine Leaves - Cut Into", "Brown inside.");
    Choose(cmd::FirstCutInto);
    ExpectFinding("Examine Leaves Closely", "Spots on the leaves.");
    Choose(cmd::FirstLook);
    // The repeated look counts again: look, cut into, look makes 3.
    EXPECT_EQ(Session().actionCount, 3);
    EXPECT_EQ(Session().totalCost, 0);
    platform.ExpectScriptDone();
}

TEST_F(FieldActions, ExaminingTheSoilUnlocksItsCollectAndInsectsOnlyWhenShown)
{
    ExpectFinding("Examine Soil Closely", "Wet clay.");
    Choose(cmd::ExamineSoil);
    EXPECT_FALSE(MenuBar().FindByCommand(cmd::CollectSoil)->greyed);
    EXPECT_EQ(MenuBar().FindByCommand(cmd::SoilInsects), nullptr) << "no soil insects: pruned";
    EXPECT_EQ(Session().actionCount, 1);

    window->scenario->soil->examineClosely.reset();
    // Greyed again by hand, because the first examination already enabled it. Otherwise the check
    // below could not tell whether the empty examination had unlocked it.
    window->GetActionMenu()->GreyByCommand(cmd::CollectSoil, true);
    window->DrawMenuBar();
    platform.ExpectMessage("No information entered.", "Examine Soil Closely");
    Choose(cmd::ExamineSoil);
    EXPECT_TRUE(MenuBar().FindByCommand(cmd::CollectSoil)->greyed);
    EXPECT_EQ(Session().actionCount, 1);
    platform.ExpectScriptDone();
}

TEST_F(FieldActions, CommandFindingsAreTitledByTheirMenuText)
{
    ExpectFinding("Neighbours Crops", "Neighbour grows pears.");
    Choose(541);
    EXPECT_EQ(Session().actionCount, 1);
    platform.ExpectScriptDone();
}

TEST_F(FieldActions, AQuantitativeAssessmentIsChargedWhenAccepted)
{
    platform.ExpectDialog(kCostConfirmationDialog, "Cost of Procedure", [](ScriptedDialog& d) {
        EXPECT_EQ(d.Text(kConfirmedCost), "25");
        // Refusing ends the command here, so no finding dialog is queued and both counters stay at
        // 0.
        d.Press(IDNO);
    });
    Choose(612);
    EXPECT_EQ(Session().actionCount, 0);
    EXPECT_EQ(Session().totalCost, 0);
    for (int i = 0; i < 2; ++i) {
        platform.ExpectDialog(kCostConfirmationDialog, std::nullopt,
                              [](ScriptedDialog& d) { d.Press(IDYES_CONTROL); });
        platform.ExpectDialog(kCostedInformationDialog, "Plant Damage", [](ScriptedDialog& d) {
            EXPECT_EQ(d.Text(kFindingCost), "25");
            d.Press(IDOK_CONTROL);
        });
        Choose(612);
    }
    EXPECT_EQ(Session().actionCount, 2);
    // Each acceptance is charged, 2 times 25, while done below stays at 1 because it marks the
    // finding as seen and does not count showings.
    EXPECT_EQ(Session().totalCost, 50);
    EXPECT_EQ(FindCommandItem(*window->scenario, 612)->done, 1);
    platform.ExpectScriptDone();
}

}  // namespace
}  // namespace quil
