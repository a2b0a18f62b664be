// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The procedures of the collected soil, the choice of nematode extraction
// method, and the field's nematode count it unlocks.

#include "lab/LabSession.h"

namespace quil {
namespace {

using test::Item;
using test::LabSession;
using test::Referrals;

// Tests the procedures dialog of the collected soil, the dialog that chooses between two nematode
// extraction methods, and the menu command that an extraction unlocks. There is no shared set-up
// beyond signing in, because the tests need different soil records: most call LoadSoil, others
// build their own scenario. Either way the scenario is loaded, the soil marked as collected and
// the laboratory entered, in that order. A test then queues the expected dialogs from the
// outermost inwards and calls Run to play them. The session's nematodesExtracted carries the
// result of an extraction from the laboratory back to the field.
class SoilProcedures : public LabSession {
protected:
    void LoadSoil(bool withCentrifuge)
    {
        auto s = CreateScenario();
        s->soil.emplace();
        // Differs from the text of examine below, so a test can tell that the laboratory's Examine
        // button shows the right one of the two.
        s->soil->examineClosely = Item("Wet clay.");
        s->soil->examine = Item("Sandy loam.", 0, "4");
        if (withCentrifuge)
            s->soil->centrifugeFlotation = Item("Many cyst nematodes.", 0, "30");
        s->soil->baermannFunnel = Item("Few nematodes.", 0, "20");
        s->soil->baiting = Referrals({{"Pythium", "Present"}, {"Phytophthora", "Absent"}}, "10");
        // This is the field's nematode count, an item tied to a menu command. NematodesGreyed
        // looks at that command to see whether an extraction has unlocked it.
        s->commandItems.Add(Item("200 per litre.", cmd::QuantitativeNematodes, "5"));
        Load(*s);
        // Soil is collected through a flag of its own rather than an entry in the list of
        // collected objects, so CollectPart has no role here.
        window->session->soilCollected = 1;
        EnterLab();
    }

    void ExpectProcedures(std::function<void(ScriptedDialog&)> actions)
    {
        platform.ExpectDialog(kSoilProceduresDialog, "Soil Procedures", std::move(actions));
    }

    void ExpectMethod(std::function<void(ScriptedDialog&)> actions)
    {
        platform.ExpectDialog(kNematodeMethodsDialog, "Soil Nematode Extraction Methods", std::move(actions));
    }

    void Run()
    {
        Select(kCollectedObjectsList, "Soil");
        platform.ExpectScriptDone();
    }

    // Meant for use after leaving the laboratory, as its callers do. The menu item must exist,
    // since the search result is used without a check.
    bool NematodesGreyed() const { return MenuBar().FindByCommand(cmd::QuantitativeNematodes)->greyed; }
};

TEST_F(SoilProcedures, ButtonsFollowTheRecordAndExamineIsCharged)
{
    LoadSoil(true);
    ExpectProcedures([](ScriptedDialog& d) {
        EXPECT_TRUE(d.Enabled(kSoilExamineButton));
        EXPECT_TRUE(d.Enabled(kSoilNematodeButton));
        EXPECT_TRUE(d.Enabled(kBaitingButton));
        EXPECT_FALSE(d.Enabled(kSoilNutrientsButton));
        EXPECT_FALSE(d.Enabled(kSoilPesticidesButton));
        d.Press(kSoilExamineButton).Press(kBaitingButton);
        // Sends the command past the disabled button; the answer is the "No information entered"
        // message, with no charge.
        d.Dialog().EvCommand(kSoilNutrientsButton);
        d.Press(IDOK_CONTROL);
    });
    ExpectCostedFinding("Soil - Examine", "Sandy loam.", "4");
    platform.ExpectDialog(kBaitingReferralDialog, "Select Fungi", [](ScriptedDialog& d) {
        d.Press(kTestForAllButton);
        // Two tests at 10 are 20, reduced to nine tenths because the whole list is marked. With
        // the examination's 4 this gives the total of 22 below.
        EXPECT_EQ(d.Text(kReferralPrice), "18");
        d.Press(IDOK_CONTROL);
    });
    platform.ExpectDialog(kReferralResultsDialog, "Referral Results", [](ScriptedDialog& d) { d.Press(IDOK_CONTROL); });
    ExpectNoInformation("Nutrients");
    Run();
    EXPECT_EQ(Session().actionCount, 2);
    EXPECT_EQ(Session().totalCost, 22);
    EXPECT_EQ(Session().nematodesExtracted, 0);
}

TEST_F(SoilProcedures, ACentrifugeFlotationShownUnlocksTheFieldsNematodeCount)
{
    LoadSoil(true);
    ExpectProcedures([](ScriptedDialog& d) {
        // The first press meets a methods dialog that is closed with OK, the second one in which a
        // method is chosen.
        d.Press(kSoilNematodeButton).Press(kSoilNematodeButton).Press(IDOK_CONTROL);
    });
    ExpectMethod([](ScriptedDialog& d) {
        EXPECT_TRUE(d.Enabled(kCentrifugeFlotationButton));
        EXPECT_TRUE(d.Enabled(kBaermannFunnelButton));
        d.Press(IDOK_CONTROL);
    });
    // No OK follows the method button, because choosing a method ends the dialog by itself.
    ExpectMethod([](ScriptedDialog& d) { d.Press(kCentrifugeFlotationButton); });
    // The caption says "Floatation" while the identifiers say Flotation; the expected text must
    // keep the caption's spelling.
    ExpectCostedFinding("Soil - Nematode Extraction - Centrifuge Floatation", "Many cyst nematodes.", "30");
    Run();
    EXPECT_EQ(Session().actionCount, 1) << "OK in the methods dialog counts nothing";
    EXPECT_EQ(Session().totalCost, 30);
    EXPECT_EQ(Session().nematodesExtracted, 1);
    // The laboratory is left first, so the menu is checked in the state the trainee meets back in
    // the field.
    Choose(cmd::ExitLab);
    EXPECT_FALSE(NematodesGreyed());
    platform.ExpectScriptDone();
}

TEST_F(SoilProcedures, DecliningTheExtractionLeavesTheCountLocked)
{
    LoadSoil(true);
    ExpectProcedures([](ScriptedDialog& d) { d.Press(kSoilNematodeButton).Press(IDOK_CONTROL); });
    // Choosing the method is not enough: the cost question that follows is answered No, so no
    // finding is shown and the count stays greyed.
    ExpectMethod([](ScriptedDialog& d) { d.Press(kCentrifugeFlotationButton); });
    ExpectCostDeclined();
    Run();
    EXPECT_EQ(Session().nematodesExtracted, 0);
    Choose(cmd::ExitLab);
    EXPECT_TRUE(NematodesGreyed());
    platform.ExpectScriptDone();
}

TEST_F(SoilProcedures, WithOnlyTheBaermannFunnelTheCentrifugeIsDisabled)
{
    LoadSoil(false);
    ExpectProcedures([](ScriptedDialog& d) {
        EXPECT_TRUE(d.Enabled(kSoilNematodeButton));
        d.Press(kSoilNematodeButton).Press(kSoilNematodeButton).Press(IDOK_CONTROL);
    });
    ExpectMethod([](ScriptedDialog& d) {
        EXPECT_FALSE(d.Enabled(kCentrifugeFlotationButton));
        // Sent although the button is disabled. The command brings only a message and still ends
        // the dialog, so the second press in the procedures dialog opens a new one.
        d.Dialog().EvCommand(kCentrifugeFlotationButton);
    });
    ExpectNoInformation("Centrifuge Floatation");
    ExpectMethod([](ScriptedDialog& d) { d.Press(kBaermannFunnelButton); });
    ExpectCostedFinding("Soil - Nematode Extraction - Modified Baermann Funnel", "Few nematodes.", "20");
    Run();
    EXPECT_EQ(Session().totalCost, 20);
    // The Baermann funnel sets the same flag as the centrifuge, so either method unlocks the
    // count.
    EXPECT_EQ(Session().nematodesExtracted, 1);
}

// "Nematode Extraction" needs either method; each method button its own item.
TEST_F(SoilProcedures, NematodeExtractionNeedsEitherMethod)
{
    struct Case {
        bool centrifuge;
        bool baermann;
    };
    // Covers each method alone and neither of them; the test above with LoadSoil(true) covers both
    // together.
    for (const Case c : {Case{true, false}, Case{false, true}, Case{false, false}}) {
        auto s = CreateScenario();
        s->soil.emplace();
        // Gives the soil one procedure in each case, even when neither method has an item.
        s->soil->examine = Item("Sandy loam.");
        if (c.centrifuge)
            s->soil->centrifugeFlotation = Item("Many cyst nematodes.");
        if (c.baermann)
            s->soil->baermannFunnel = Item("Few nematodes.");
        Load(*s);
        window->session->soilCollected = 1;
        EnterLab();
        const bool either = c.centrifuge || c.baermann;
        ExpectProcedures([=](ScriptedDialog& d) {
            EXPECT_EQ(d.Enabled(kSoilNematodeButton), either) << c.centrifuge << c.baermann;
            if (either)
                d.Press(kSoilNematodeButton);
            d.Press(IDOK_CONTROL);
        });
        // The methods dialog is queued only if its button is pressed; otherwise it would be left
        // over and Run's closing check would fail.
        if (either) {
            ExpectMethod([=](ScriptedDialog& d) {
                EXPECT_EQ(d.Enabled(kCentrifugeFlotationButton), c.centrifuge);
                EXPECT_EQ(d.Enabled(kBaermannFunnelButton), c.baermann);
                d.Press(IDOK_CONTROL);
            });
        }
        Run();
        Choose(cmd::ExitLab);
        // Leaves the scenario so that the next pass can load its own. EnterLab expects the
        // preliminary diagnosis again on each pass.
        Send(cmd::AnotherScenario);
    }
}

// The two referral buttons of the soil each open their own selection dialog.
TEST_F(SoilProcedures, TheSoilsReferralsOpenTheirOwnDialogs)
{
    auto s = CreateScenario();
    s->soil.emplace();
    s->soil->nutrients = Referrals({{"Phosphorus", "Low"}}, "15", "Soil analysis");
    s->soil->pesticides = Referrals({{"Atrazine", "Traces"}}, "60", "Residues");
    Load(*s);
    window->session->soilCollected = 1;
    EnterLab();
    ExpectProcedures([](ScriptedDialog& d) {
        EXPECT_TRUE(d.Enabled(kSoilNutrientsButton));
        EXPECT_TRUE(d.Enabled(kSoilPesticidesButton));
        // Both orders are placed in one visit, so the calls of expectOrder below must follow the
        // order of these presses.
        d.Press(kSoilNutrientsButton).Press(kSoilPesticidesButton).Press(IDOK_CONTROL);
    });
    // Each button's own dialog and caption, ordering its one test.
    auto expectOrder = [&](int dialog, const std::string& caption, const std::string& test,
                           const std::string& results) {
        // The scripts copy test and results, because they run in Run, when expectOrder has
        // returned and the strings passed to it are gone.
        platform.ExpectDialog(dialog, caption, [=](ScriptedDialog& d) {
            EXPECT_EQ(d.Rows(kReferralList), std::vector<std::string>{test});
            d.DoubleClick(kReferralList, 0).Press(IDOK_CONTROL);
        });
        platform.ExpectDialog(kReferralResultsDialog, "Referral Results", [=](ScriptedDialog& d) {
            EXPECT_EQ(d.Text(kReferralResultsView), results);
            d.Press(IDOK_CONTROL);
        });
    };
    expectOrder(kNutrientsReferralDialog, "Select Nutrients", "Phosphorus",
                "Soil analysis\r\n\r\nPhosphorus:   Low\r\n");
    expectOrder(kPesticideReferralDialog, "Select Pesticides", "Atrazine", "Residues\r\n\r\nAtrazine:   Traces\r\n");
    Run();
    // 15 + 60, each at full price: a list with a single test gets no reduction.
    EXPECT_EQ(Session().totalCost, 75);
    EXPECT_EQ(window->scenario->soil->nutrients->referred, 1);
    EXPECT_EQ(window->scenario->soil->pesticides->referred, 1);
}

}  // namespace
}  // namespace quil
