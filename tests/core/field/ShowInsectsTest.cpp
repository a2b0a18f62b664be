// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Inspecting the insects on a plant part or in the soil: stepping through
// them, examining and sampling, collecting them, and the collected-items
// window that reopens after a collection.

#include "field/CollectedItemsWindow.h"
#include "support/FieldSession.h"

namespace quil {
namespace {

using test::FieldSession;
using test::Item;

using Texts = std::vector<std::string>;

// Takes a trainee through the insect dialog for plant parts and for the soil. SetUp loads three
// insects on the leaves, one on the stems, an empty list on a third part and two in the soil.
// Tests that open the dialog first look at the part or examine the soil, then queue the dialog
// with a handler that works its buttons while it is open, and then choose the insects command.
// What is collected goes into the session's list, from which the Collected Items window is filled
// when it reopens after the dialog.
constexpr int kLeavesInsects = cmd::FirstInsects;
// Commands run in step with the parts: adding 1 to the first insects command gives part 1, just as
// it does for the look commands.
constexpr int kStemsInsects = cmd::FirstInsects + 1;

// Each argument governs one button of the dialog: without an examine or sample finding that button
// is disabled, and without an identification the insect cannot be collected.
InsectRecord Insect(std::optional<InfoItem> examine, std::optional<InfoItem> sample, bool labResult)
{
    InsectRecord insect;
    insect.examine = std::move(examine);
    insect.sample = std::move(sample);
    if (labResult)
        insect.identification = Item("Green peach aphid.");
    return insect;
}

// What the dialog offers for the insect it shows.
struct Offer {
    // Counted from 1 while the lists count from 0, so number "2" is the insect at index 1.
    std::string number;
    bool examine;
    bool sample;
    bool collect;
    bool previous;
    bool next;
};

void ExpectOffer(ScriptedDialog& d, const Offer& offer)
{
    // Names the insect in a failure, because one test calls this helper many times and the failing
    // line alone would not tell which call it was.
    SCOPED_TRACE("insect " + offer.number);
    EXPECT_EQ(d.Text(kInsectNumberStatic), offer.number);
    EXPECT_EQ(d.Enabled(kExamineInsectButton), offer.examine);
    EXPECT_EQ(d.Enabled(kSampleInsectButton), offer.sample);
    EXPECT_EQ(d.Enabled(kCollectInsectButton), offer.collect);
    EXPECT_EQ(d.Enabled(kPreviousInsectButton), offer.previous);
    EXPECT_EQ(d.Enabled(kNextInsectButton), offer.next);
}

class ShowInsects : public FieldSession {
protected:
    void SetUp() override
    {
        StartSignedIn();
        auto s = CreateScenario();
        for (int part : {0, 1}) {
            FindPart(*s, part)->look = Item("A look.");
            FindPart(*s, part)->microscope = Item("Conidia.");
        }
        // The reference returned by emplace is the list inside the scenario, so the insects are
        // added in place and must all be there before Load.
        auto& leaves = FindPart(*s, 0)->insects.emplace(kInsectsCapacity);
        leaves.Add(Insect(Item("An aphid."), std::nullopt, true));
        // The middle insect cannot be collected and its neighbours can, so stepping has to switch
        // the Collect button off and on again.
        leaves.Add(Insect(std::nullopt, Item("A sample of mites."), false));
        leaves.Add(Insect(Item("A beetle."), std::nullopt, true));
        FindPart(*s, 1)->insects.emplace(kInsectsCapacity).Add(Insect(std::nullopt, std::nullopt, true));
        FindPart(*s, 2)->look = Item("A look.");
        // A list that exists but holds nothing, for the test that such a part offers no insects
        // command.
        FindPart(*s, 2)->insects.emplace(kInsectsCapacity);
        s->soil.emplace();
        s->soil->examineClosely = Item("Wet clay.");
        s->soil->baermannFunnel = Item("No nematodes.");
        auto& soil = s->soil->insects.emplace(kInsectsCapacity);
        soil.Add(Insect(std::nullopt, std::nullopt, true));
        soil.Add(Insect(Item("A wireworm."), std::nullopt, true));
        Load(*s);
    }

    // The first look unlocks the part's menu. It also counts as one action, which the totals in
    // the tests include.
    void Look(int command, const std::string& caption)
    {
        ExpectFinding(caption, "A look.");
        Choose(command);
    }

    void ExamineSoil()
    {
        ExpectFinding("Examine Soil Closely", "Wet clay.");
        Choose(cmd::ExamineSoil);
    }

    // Collects the dialog's current insect, expecting the confirmation.
    void ExpectCollectedAs(ScriptedDialog& d, const std::string& row)
    {
        // Queued before the button is pressed, because the press opens the confirmation on top of
        // the insect dialog. Its caption is the dialog's title with the number added, the same
        // text the window lists.
        platform.ExpectDialog(kItemCollectedDialog, row, [this](ScriptedDialog& c) {
            const TDialogTemplate& t = c.Dialog().Template();
            const TScreenMetrics screen = platform.ScreenMetrics();
            EXPECT_EQ(c.Dialog().WindowRect(), (TRect{(screen.screenWidth - t.width) / 2,
                                                      (screen.screenHeight - t.height) / 2, t.width, t.height}))
                << "centred like the other collection dialogs";
            c.Press(IDOK_CONTROL);
        });
        d.Press(kCollectInsectButton);
    }

    // Shows a finding from inside the dialog.
    void ExpectFindingAfter(ScriptedDialog& d, int button, const std::string& caption, const std::string& text)
    {
        ExpectFinding(caption, text);
        d.Press(button);
    }

    // Null while no window is open. Read it again after a collection, because the window is
    // reopened then and an earlier pointer may be stale.
    CollectedItemsWindow* Open() const { return window->collectedWindow; }
    // A window that did not open fails the test, never the test program.
    Texts Rows(int list) const
    {
        if (!Open()) {
            // An ASSERT macro returns without a value and would not compile in a function that
            // returns rows, so the failure is added by hand and an empty list returned.
            ADD_FAILURE() << "Collected Items is not open";
            return {};
        }
        return Open()->Control(list)->Rows();
    }
};

TEST_F(ShowInsects, SteppingThroughShowsWhatEachInsectOffers)
{
    Look(cmd::FirstLook, "Examine Leaves Closely");
    platform.ExpectDialog(kShowInsectsDialog, "Leaves - Insect", [&](ScriptedDialog& d) {
        ExpectOffer(d, {"1", true, false, true, false, true});
        ExpectFindingAfter(d, kExamineInsectButton, "Examine Insect", "An aphid.");
        ExpectFindingAfter(d, kExamineInsectButton, "Examine Insect", "An aphid.");
        d.Press(kNextInsectButton);
        ExpectOffer(d, {"2", false, true, false, true, true});
        ExpectFindingAfter(d, kSampleInsectButton, "Sample Insect", "A sample of mites.");
        d.Press(kNextInsectButton);
        ExpectOffer(d, {"3", true, false, true, true, false});
        // Sent past either end, the move is refused.
        platform.ExpectMessage("This is the last insect.", "Error").WithIcon(TIcon::Exclamation);
        // Sent to the dialog directly because the button is disabled on the last insect. The
        // refusal must hold without the help of the disabled button.
        d.Dialog().EvCommand(kNextInsectButton);
        ExpectOffer(d, {"3", true, false, true, true, false});
        d.Press(kPreviousInsectButton);
        ExpectOffer(d, {"2", false, true, false, true, true});
        d.Press(kPreviousInsectButton);
        ExpectOffer(d, {"1", true, false, true, false, true});
        platform.ExpectMessage("This is the first insect.", "Error");
        d.Dialog().EvCommand(kPreviousInsectButton);
        EXPECT_EQ(d.Text(kInsectNumberStatic), "1");
        platform.ExpectHelp("Actions");
        d.Press(kHelpButton);
        d.Press(IDOK_CONTROL);
    });
    Choose(kLeavesInsects);
    // One look, two examinations of the first insect and one sample; stepping, help and the
    // refused moves count for nothing.
    EXPECT_EQ(Session().actionCount, 4);
    EXPECT_EQ(Session().totalCost, 0);
    // The mark is set on the insect in the loaded scenario itself.
    EXPECT_EQ(window->scenario->parts.At(0).insects->At(0).examine->done, 1);
    EXPECT_EQ(Session().collectedInsects, nullptr);
    EXPECT_EQ(Open(), nullptr) << "nothing collected: the window is not opened";
    platform.ExpectScriptDone();
}

TEST_F(ShowInsects, TheSoilsSecondInsectIsCollectedOnce)
{
    ExamineSoil();
    // Clears what examining the soil left behind, so that the 0 checked at the end speaks for
    // collecting alone.
    window->session->unsavedChanges = 0;
    platform.ExpectDialog(kShowInsectsDialog, "Soil - Insect", [&](ScriptedDialog& d) {
        d.Press(kNextInsectButton);
        ExpectCollectedAs(d, "Soil - Insect2");
        platform.ExpectMessage("You have already collected this insect", "Soil - Insect")
            .WithIcon(TIcon::Exclamation);
        // The second press gets only this message: no new confirmation, no second record and no
        // further action.
        d.Press(kCollectInsectButton);
        d.Press(IDOK_CONTROL);
    });
    Choose(cmd::SoilInsects);
    ASSERT_NE(Session().collectedInsects, nullptr);
    ASSERT_EQ(Session().collectedInsects->Count(), 1);
    const CollectedInsect& insect = Session().collectedInsects->At(0);
    EXPECT_EQ(insect.name, "Soil - Insect");
    EXPECT_EQ(insect.number, 2);
    // The record points at the scenario's own insect and holds no copy, so it is good only as long
    // as that list stays in place.
    EXPECT_EQ(insect.insect, &window->scenario->soil->insects->At(1));
    EXPECT_EQ(Session().actionCount, 2);
    EXPECT_EQ(Session().unsavedChanges, 0) << "collecting leaves the unsaved flag alone";
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Rows(kCollectedObjectsList), Texts{});
    EXPECT_EQ(Rows(kCollectedInsectsList), Texts{"Soil - Insect2"});
    platform.ExpectScriptDone();
}

TEST_F(ShowInsects, TheWindowIsReopenedOnlyAfterACollection)
{
    Look(cmd::FirstLook, "Examine Leaves Closely");
    // Collecting the leaves themselves opens the window, so there is one to compare with after a
    // visit that collects nothing.
    Choose(cmd::FirstCollect);
    CollectedItemsWindow* first = Open();
    ASSERT_NE(first, nullptr);
    platform.ExpectDialog(kShowInsectsDialog, "Leaves - Insect", [&](ScriptedDialog& d) {
        ExpectFindingAfter(d, kExamineInsectButton, "Examine Insect", "An aphid.");
        d.Press(IDOK_CONTROL);
    });
    Choose(kLeavesInsects);
    EXPECT_EQ(Open(), first);

    Look(cmd::FirstLook + 1, "Examine Stems Closely");
    platform.ExpectDialog(kShowInsectsDialog, "Stems - Insect", [&](ScriptedDialog& d) {
        ExpectOffer(d, {"1", false, false, true, false, false});
        ExpectCollectedAs(d, "Stems - Insect1");
        d.PressEscape();  // ends it as OK does
    });
    Choose(kStemsInsects);
    ASSERT_NE(Open(), nullptr);
    // The reopened window still lists what was collected before it, not just the new insect.
    EXPECT_EQ(Rows(kCollectedObjectsList), Texts{"Leaves"});
    EXPECT_EQ(Rows(kCollectedInsectsList), Texts{"Stems - Insect1"});

    platform.ExpectDialog(kShowInsectsDialog, "Leaves - Insect", [&](ScriptedDialog& d) {
        ExpectCollectedAs(d, "Leaves - Insect1");
        d.Press(IDOK_CONTROL);
    });
    Choose(kLeavesInsects);
    // Listed in the order of collection, not of the parts: the stems' insect was taken first.
    EXPECT_EQ(Rows(kCollectedInsectsList), (Texts{"Stems - Insect1", "Leaves - Insect1"}));
    int open = 0;
    // Looks through every window of the platform, because a reopening that left the old window
    // behind would not show in Open().
    for (TWindow* w : platform.Windows())
        open += dynamic_cast<CollectedItemsWindow*>(w) != nullptr;
    EXPECT_EQ(open, 1);
    platform.ExpectScriptDone();
}

TEST_F(ShowInsects, AFullCollectionSaysSoInsteadOfConfirming)
{
    ExamineSoil();
    auto& held = window->session->collectedInsects;
    held = std::make_unique<BoundedList<CollectedInsect>>(kCollectedInsectsCapacity);
    // The records carry another name than the soil's insects, so the refusal comes from the full
    // list and not from finding the insect already collected.
    for (int i = 0; i < kCollectedInsectsCapacity; ++i)
        held->Add({"Leaves - Insect", nullptr, static_cast<std::int16_t>(i + 1)});
    platform.ExpectDialog(kShowInsectsDialog, "Soil - Insect", [&](ScriptedDialog& d) {
        platform.ExpectMessage("No more insects can be collected.", "Soil - Insect");
        d.Press(kCollectInsectButton);
        d.Press(IDOK_CONTROL);
    });
    Choose(cmd::SoilInsects);
    EXPECT_EQ(held->Count(), kCollectedInsectsCapacity);
    // Only examining the soil counted. The refused collection added no action and, as nothing was
    // collected, opened no window.
    EXPECT_EQ(Session().actionCount, 1);
    EXPECT_EQ(Open(), nullptr);
    platform.ExpectScriptDone();
}

TEST_F(ShowInsects, AnEmptyInsectListIsNotOffered)
{
    // The third part has an empty insect list, so its insects command is gone from the menu while
    // its look command stays.
    EXPECT_EQ(MenuBar().FindByCommand(cmd::FirstInsects + 2), nullptr);
    EXPECT_NE(MenuBar().FindByCommand(cmd::FirstLook + 2), nullptr);
    // Sent without going through the menu: even then no dialog may open, and none is queued.
    Send(cmd::FirstInsects + 2);
    platform.ExpectScriptDone();
}

}  // namespace
}  // namespace quil
