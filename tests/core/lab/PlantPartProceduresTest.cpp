// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The procedures of a collected plant part and the fungi on its agar plates.

#include "lab/LabSession.h"

namespace quil {
namespace {

using test::Item;
using test::LabSession;
using test::Referrals;

// Tests the procedures dialog that a collected plant part opens from the laboratory bench, and the
// dialog that steps through the fungi on its agar plates. The fixture signs in, loads a scenario
// with records on two parts, collects both and enters the laboratory, so a test starts at the
// bench. A test queues the dialogs and messages it expects in the order they will come up, since
// the actions played in one dialog bring on those queued behind it. It then opens a bench entry,
// and the session's action count and total cost show what was charged.
FungusRecord Fungus(std::optional<InfoItem> examine, std::optional<InfoItem> identification)
{
    FungusRecord fungus;
    fungus.examine = std::move(examine);
    fungus.identification = std::move(identification);
    return fungus;
}

// What "Show Fungi" offers for the fungus it shows.
struct FungusOffer {
    // The tests fill this by position, so the order of the fields matters: {"1", true, false,
    // false, false, false, true} is fungus 1 with only its examination and a next fungus to step
    // to.
    std::string number;
    bool examine;
    bool identification;
    bool pathogenicity;
    bool resistance;
    bool previous;
    bool next;
};

// The checks don't stop at a failure, so one call reports each button that is wrong. The trace
// names the fungus, because one dialog script may call this several times while stepping back and
// forth.
void ExpectOffer(ScriptedDialog& d, const FungusOffer& offer)
{
    SCOPED_TRACE("fungus " + offer.number);
    EXPECT_EQ(d.Text(kFungusNumberStatic), offer.number);
    EXPECT_EQ(d.Enabled(kExamineFungusButton), offer.examine);
    EXPECT_EQ(d.Enabled(kFungusIdentificationButton), offer.identification);
    EXPECT_EQ(d.Enabled(kPathogenicityButton), offer.pathogenicity);
    EXPECT_EQ(d.Enabled(kFungusResistanceButton), offer.resistance);
    EXPECT_EQ(d.Enabled(kPreviousFungusButton), offer.previous);
    EXPECT_EQ(d.Enabled(kNextFungusButton), offer.next);
}

class PlantPartProcedures : public LabSession {
protected:
    // The order matters: CollectPart looks its part up in window->scenario, so the scenario must
    // be loaded first, and the parts are collected before the laboratory is entered.
    void SetUp() override
    {
        LabSession::SetUp();
        auto s = CreateScenario();
        PlantPart& leaves = *FindPart(*s, 0);
        leaves.microscope = Item("Conidia.", 0, "10");
        leaves.nematodeExtraction = Item("Leaf nematodes.", 0, "15");
        leaves.nutrients = Referrals({{"Nitrogen", "Low"}}, "5");
        auto& fungi = leaves.fungi.emplace(kFungiCapacity);
        // The two fungi complement each other: the first has only a free examination, the second
        // everything except an examination. Stepping between them therefore has to change each of
        // the procedure buttons.
        fungi.Add(Fungus(Item("White mycelium.", 0, "0"), std::nullopt));
        FungusRecord second = Fungus(std::nullopt, Item("Venturia inaequalis.", 0, "20"));
        second.pathogenicity = Item("Pathogenic.", 0, "30");
        second.resistance = Referrals({{"Captan", "Resistant"}}, "12");
        fungi.Add(std::move(second));
        // The second part has fungi and no other record, which leaves the agar plates as its only
        // procedure.
        FindPart(*s, 1)->fungi.emplace(kFungiCapacity).Add(Fungus(Item("Grey mould.", 0, "0"), std::nullopt));
        Load(*s);
        CollectPart("Leaves", 0);
        CollectPart("Stems", 1);
        EnterLab();
    }

    void ExpectProcedures(std::function<void(ScriptedDialog&)> actions)
    {
        platform.ExpectDialog(kPlantProceduresDialog, "Procedures", std::move(actions));
    }

    // Expectations must be queued before this call, because the click plays the whole chain of
    // dialogs. The closing check fails if an expected dialog or message did not come up.
    void Run(const std::string& row)
    {
        Select(kCollectedObjectsList, row);
        platform.ExpectScriptDone();
    }
};

// Three findings are accepted and the fourth is declined, so the charge is 10 + 10 + 15 = 35 for
// three actions. A repeated finding is charged again in full, and the declined one adds neither
// cost nor action.
TEST_F(PlantPartProcedures, ButtonsFollowTheRecordAndFindingsAreChargedUnderTheEntryName)
{
    ExpectProcedures([this](ScriptedDialog& d) {
        EXPECT_TRUE(d.Enabled(kMicroscopeButton));
        EXPECT_TRUE(d.Enabled(kAgarPlatesButton));
        EXPECT_FALSE(d.Enabled(kHumidityChambersButton));
        EXPECT_TRUE(d.Enabled(kNematodeExtractionButton));
        EXPECT_FALSE(d.Enabled(kVirusTestingButton));
        EXPECT_FALSE(d.Enabled(kBacterialTestsButton));
        EXPECT_TRUE(d.Enabled(kNutrientAnalysisButton));
        EXPECT_FALSE(d.Enabled(kPesticideResidueButton));
        EXPECT_FALSE(window->IsEnabled()) << "the main window waits for the procedures";
        d.Press(kMicroscopeButton).Press(kMicroscopeButton).Press(kNematodeExtractionButton);
        d.Press(kMicroscopeButton).Press(IDOK_CONTROL);
    });
    // The caption joins the name given when the part was collected with the name of the procedure.
    ExpectCostedFinding("Leaves - Microscope", "Conidia.", "10");
    ExpectCostedFinding("Leaves - Microscope", "Conidia.", "10");
    ExpectCostedFinding("Leaves - Nematode Extraction", "Leaf nematodes.", "15");
    ExpectCostDeclined();
    Run("Leaves");
    EXPECT_TRUE(window->IsEnabled());
    EXPECT_EQ(Session().actionCount, 3);
    EXPECT_EQ(Session().totalCost, 35);
    EXPECT_EQ(Session().nematodesExtracted, 0) << "only the soil's nematodes unlock the field's count";
    // The microscope item was shown twice, yet done is 1: it marks that the finding was seen and
    // does not count the showings.
    EXPECT_EQ(FindPart(*window->scenario, 0)->microscope->done, 1);
    EXPECT_NE(Bench(), nullptr);
}

// Back on the bench, the entry just worked is still selected: Space opens
// it again, for a trainee without a mouse.
TEST_F(PlantPartProcedures, SpaceOnTheSelectedEntryOpensItsProceduresAgain)
{
    ExpectProcedures([](ScriptedDialog& d) { d.Press(IDOK_CONTROL); });
    Run("Leaves");
    ExpectProcedures([](ScriptedDialog& d) { d.Press(IDOK_CONTROL); });
    // Goes to the bench directly, since Run would click the row and so open the procedures by
    // mouse.
    ScriptedDialog(platform, *Bench()).PressSpace(kCollectedObjectsList);
    platform.ExpectScriptDone();
    EXPECT_TRUE(window->IsEnabled());
}

// The arrow keys pass over the entries without opening any; Enter opens the
// one they came to.
TEST_F(PlantPartProcedures, ArrowKeysOnlyMoveAndEnterOpens)
{
    // The next lines move to rows 1 and 0, so the test stops here if the bench lists fewer than
    // two entries.
    ASSERT_GE(Bench()->Control(kCollectedObjectsList)->Count(), 2);
    ScriptedDialog bench(platform, *Bench());
    bench.Select(kCollectedObjectsList, 1).Select(kCollectedObjectsList, 0);
    platform.ExpectScriptDone();  // no procedures opened on the way
    ExpectProcedures([](ScriptedDialog& d) { d.Press(IDOK_CONTROL); });
    bench.PressEnter(kCollectedObjectsList);
    platform.ExpectScriptDone();
}

TEST_F(PlantPartProcedures, APartWithOnlyFungiOffersOnlyTheAgarPlates)
{
    ExpectProcedures([](ScriptedDialog& d) {
        for (int button : {kMicroscopeButton, kHumidityChambersButton, kNematodeExtractionButton,
                           kVirusTestingButton, kBacterialTestsButton, kNutrientAnalysisButton,
                           kPesticideResidueButton})
            EXPECT_FALSE(d.Enabled(button)) << button;
        EXPECT_TRUE(d.Enabled(kAgarPlatesButton));
        d.Press(kAgarPlatesButton).Press(IDOK_CONTROL);
    });
    platform.ExpectDialog(kFungiDialog, "Show Fungi", [](ScriptedDialog& d) {
        // With a single fungus there is nothing to step to in either direction, so both stepping
        // buttons are disabled.
        ExpectOffer(d, {"1", true, false, false, false, false, false});
        d.Press(IDOK_CONTROL);
    });
    Run("Stems");
    EXPECT_EQ(Session().actionCount, 0) << "opening the plates is free";
    EXPECT_EQ(Session().totalCost, 0);
}

// The charges are 0 for the examination, 20 for the identification, 30 for the pathogenicity and
// 12 for the one fungicide test, 62 in all. The messages and the help request are not actions,
// which leaves four.
TEST_F(PlantPartProcedures, TheFungiAreSteppedThroughAndEachIsChargedOnItsOwnCaption)
{
    ExpectProcedures([](ScriptedDialog& d) { d.Press(kAgarPlatesButton).Press(IDOK_CONTROL); });
    platform.ExpectDialog(kFungiDialog, "Show Fungi", [](ScriptedDialog& d) {
        ExpectOffer(d, {"1", true, false, false, false, false, true});
        d.Press(kExamineFungusButton).Press(kNextFungusButton);
        ExpectOffer(d, {"2", false, true, true, true, true, false});
        // EvCommand sends the command straight to the dialog although the button is disabled. The
        // handler must then check the end of the list itself and answer with a message; the two
        // EvCommand calls further down do the same for the first fungus and for its missing
        // identification.
        d.Dialog().EvCommand(kNextFungusButton);
        d.Press(kFungusIdentificationButton).Press(kPathogenicityButton).Press(kFungusResistanceButton);
        d.Press(kHelpButton).Press(kPreviousFungusButton);
        ExpectOffer(d, {"1", true, false, false, false, false, true});
        d.Dialog().EvCommand(kPreviousFungusButton);
        d.Dialog().EvCommand(kFungusIdentificationButton);
        d.Press(IDOK_CONTROL);
    });
    ExpectFreeFinding("Examine Fungus", "White mycelium.");
    platform.ExpectMessage("No more fungi", "Error").WithIcon(TIcon::Exclamation);
    ExpectCostedFinding("Identification", "Venturia inaequalis.", "20");
    ExpectCostedFinding("Pathogenicity", "Pathogenic.", "30");
    // The caption ends in a space, which is part of the text expected here.
    platform.ExpectDialog(kFungicideReferralDialog, "Select Fungicide ",
                          [](ScriptedDialog& d) { d.Press(kTestForAllButton).Press(IDOK_CONTROL); });
    platform.ExpectDialog(kReferralResultsDialog, "Referral Results", [](ScriptedDialog& d) { d.Press(IDOK_CONTROL); });
    platform.ExpectHelp("Agar Plates");
    platform.ExpectMessage("This is the first fungus", "Error");
    ExpectNoInformation("Identify Fungus");
    Run("Leaves");
    EXPECT_EQ(Session().actionCount, 4) << "a free examination still counts";
    EXPECT_EQ(Session().totalCost, 62);
}

TEST_F(PlantPartProcedures, EmptyOrMissingPlatesGiveTheNoFungiMessage)
{
    // Replaces the two fungi of the already loaded scenario with a list that has room but no
    // entries. The agar plates can still be pressed, and the message takes the place of the fungi
    // dialog.
    FindPart(*window->scenario, 0)->fungi.emplace(kFungiCapacity);
    ExpectProcedures([](ScriptedDialog& d) { d.Press(kAgarPlatesButton).Press(IDOK_CONTROL); });
    platform.ExpectMessage("No fungi entered", "Show Fungi").WithIcon(TIcon::Exclamation);
    Run("Leaves");
    EXPECT_EQ(Session().actionCount, 0);
}

}  // namespace
}  // namespace quil
