// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Collecting plant parts and the soil, and the field's collected-items window
// that lists them.

#include "field/CollectedItemsWindow.h"
#include "field/CollectedLists.h"
#include "support/FieldSession.h"

namespace quil {
namespace {

using test::FieldSession;
using test::Item;

using Texts = std::vector<std::string>;

// Follows plant parts and the soil from being collected in the field to their rows in the
// collected-items window. The tests look at a part, choose its collect command, and compare the
// window's lists with the session's records. The session keeps what was collected, while the main
// window's collectedWindow points to the open window and is null when there is none. A window
// opened later lists what the session holds, so closing it loses nothing.
constexpr int kCollectLeaves = cmd::FirstCollect;
// A part's commands are the first command of the group plus the part's number: leaves are 0 and
// stems 1.
constexpr int kLookStems = cmd::FirstLook + 1;
constexpr int kCollectStems = cmd::FirstCollect + 1;

class Collection : public FieldSession {
protected:
    void SetUp() override { StartSignedIn(); }

    void LoadOrchard(bool withSoil = true)
    {
        auto s = CreateScenario();
        for (int part : {0, 1}) {
            // Both parts share one finding, so Look can expect the same text for either and needs
            // just the caption to tell them apart.
            FindPart(*s, part)->look = Item("A look.");
            FindPart(*s, part)->microscope = Item("Conidia.");
        }
        // Without this block the scenario has no soil record, which is the case the refusal test
        // needs.
        if (withSoil) {
            s->soil.emplace();
            s->soil->examineClosely = Item("Wet clay.");
            s->soil->baermannFunnel = Item("No nematodes.");
        }
        Load(*s);
    }

    void Look(int command, const std::string& caption)
    {
        // The finding has to be queued before the command that opens it.
        ExpectFinding(caption, "A look.");
        Choose(command);
    }

    CollectedItemsWindow* Open() const { return window->collectedWindow; }
    // A window that did not open fails the test, never the test program.
    std::vector<std::string> Rows(int list) const
    {
        if (!Open()) {
            ADD_FAILURE() << "Collected Items is not open";
            return {};
        }
        return Open()->Control(list)->Rows();
    }
    int CollectedWindowsOnScreen() const
    {
        int count = 0;
        // Counts the windows themselves, because collectedWindow can point to one at most and
        // would not reveal a second.
        for (TWindow* w : platform.Windows())
            count += dynamic_cast<CollectedItemsWindow*>(w) != nullptr;
        return count;
    }
};

TEST_F(Collection, ThePartIsCollectedOnceAndTheWindowOpensListingIt)
{
    LoadOrchard();
    Look(cmd::FirstLook, "Examine Leaves Closely");
    // Cleared after the look, so that the check for 0 below speaks for the collecting alone.
    window->session->unsavedChanges = 0;
    Choose(kCollectLeaves);
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(FindWindow<CollectedItemsWindow>(), Open());
    EXPECT_EQ(Open()->Caption(), "Collected Items");
    EXPECT_EQ(Rows(kCollectedObjectsList), Texts{"Leaves"});
    EXPECT_EQ(Rows(kCollectedInsectsList), Texts{});
    // One action for the look and one for the collecting.
    EXPECT_EQ(Session().actionCount, 2);
    EXPECT_EQ(Session().unsavedChanges, 0) << "collecting leaves the unsaved flag alone";
    ASSERT_EQ(Session().collectedObjects->Count(), 1);
    // The record points to the scenario's own part, not to a copy, so it is good only as long as
    // that scenario is loaded.
    EXPECT_EQ(Session().collectedObjects->At(0).plantPart, FindPart(*window->scenario, 0));

    // A second attempt gives the message and changes nothing: no new row, no new record, and the
    // count stays at 2.
    platform.ExpectMessage("You have already collected this item.", "Leaves").WithIcon(TIcon::Exclamation);
    Choose(kCollectLeaves);
    EXPECT_EQ(Rows(kCollectedObjectsList), Texts{"Leaves"});
    ASSERT_NE(Session().collectedObjects, nullptr);
    EXPECT_EQ(Session().collectedObjects->Count(), 1);
    EXPECT_EQ(Session().actionCount, 2);
    platform.ExpectScriptDone();
}

TEST_F(Collection, RowsJoinTheOpenWindowInTurnAndAReopenedOneListsSoilLast)
{
    LoadOrchard();
    ExpectFinding("Examine Soil Closely", "Wet clay.");
    Choose(cmd::ExamineSoil);
    Choose(cmd::CollectSoil);
    EXPECT_EQ(Session().soilCollected, 1);
    // The 1 comes from examining the soil. A plant part differs: collecting it does count.
    EXPECT_EQ(Session().actionCount, 1) << "collecting the soil is not counted";
    CollectedItemsWindow* first = Open();
    ASSERT_NE(first, nullptr);
    Look(cmd::FirstLook, "Examine Leaves Closely");
    Choose(kCollectLeaves);
    EXPECT_EQ(Open(), first);
    // While the window is open, new rows are added at the end, so they stand in the order of
    // collecting.
    EXPECT_EQ(Rows(kCollectedObjectsList), (Texts{"Soil", "Leaves"}));

    platform.ExpectMessage("You have already collected the soil.", "Soil");
    Choose(cmd::CollectSoil);
    EXPECT_EQ(Rows(kCollectedObjectsList), (Texts{"Soil", "Leaves"}));

    first->EvCommand(kCloseCollectedButton);
    // Closing does not delete the window on the spot; the flush carries out the pending deletion
    // before the checks.
    platform.FlushDeletedWindows();
    EXPECT_EQ(window->collectedWindow, nullptr);
    EXPECT_EQ(FindWindow<CollectedItemsWindow>(), nullptr);

    Choose(cmd::CollectedItems);
    ASSERT_NE(Open(), nullptr);
    // The rows are now rebuilt from the session, which puts the parts first and the soil after
    // them, although the soil was collected first.
    EXPECT_EQ(Rows(kCollectedObjectsList), (Texts{"Leaves", "Soil"}));
    Choose(cmd::CollectedItems);  // already open: nothing happens
    EXPECT_EQ(CollectedWindowsOnScreen(), 1);
    platform.ExpectScriptDone();
}

TEST_F(Collection, TheCloseBoxAndANewScenarioCloseTheWindowToo)
{
    LoadOrchard();
    Look(cmd::FirstLook, "Examine Leaves Closely");
    Choose(kCollectLeaves);
    // The close box takes another way than the button but must end in the same state, with the
    // pointer cleared.
    Open()->EvClose();
    platform.FlushDeletedWindows();
    EXPECT_EQ(window->collectedWindow, nullptr);

    Choose(cmd::CollectedItems);
    ASSERT_NE(Open(), nullptr);
    // The window is left open on purpose, so that the new scenario has to close it and drop the
    // collected records.
    Send(cmd::AnotherScenario);
    EXPECT_EQ(window->collectedWindow, nullptr);
    EXPECT_EQ(FindWindow<CollectedItemsWindow>(), nullptr);
    EXPECT_EQ(window->session->collectedObjects, nullptr) << "a new scenario starts with nothing collected";
    platform.ExpectScriptDone();
}

TEST_F(Collection, RefusalsLeaveTheSessionAlone)
{
    LoadOrchard(false);
    platform.ExpectMessage("No items have been collected.", "Collection").WithIcon(TIcon::Exclamation);
    Choose(cmd::CollectedItems);
    // There is no soil record to collect, so the command is refused with the flag still 0 and
    // nothing counted.
    platform.ExpectMessage("Soil cannot be collected.", "Error");
    Send(cmd::CollectSoil);
    EXPECT_EQ(Open(), nullptr);
    EXPECT_EQ(Session().soilCollected, 0);
    EXPECT_EQ(Session().actionCount, 0);
    platform.ExpectScriptDone();
}

TEST_F(Collection, BananaPartsAreNamedByTheirPopups)
{
    auto s = CreateScenario();
    for (int part : {7, 8}) {
        FindPart(*s, part)->look = Item("A look.");
        FindPart(*s, part)->microscope = Item("Conidia.");
    }
    // Loaded as the banana type, under which parts 7 and 8 are called Suckers and Weeds.
    Load(*s, test::kBananasType, "f.bna");
    Look(cmd::FirstLook + 7, "Examine Suckers Closely");
    Choose(cmd::FirstCollect + 7);
    Look(cmd::FirstLook + 8, "Examine Weeds Closely");
    Choose(cmd::FirstCollect + 8);
    EXPECT_EQ(Rows(kCollectedObjectsList), (Texts{"Suckers", "Weeds"}));
    ASSERT_NE(Session().collectedObjects, nullptr);
    ASSERT_EQ(Session().collectedObjects->Count(), 2);
    // Position 0 in the collected list holds part 7: the list follows the collecting, not the part
    // numbers.
    EXPECT_EQ(Session().collectedObjects->At(0).plantPart, FindPart(*window->scenario, 7));
    platform.ExpectScriptDone();
}

// The bench's lookups from a row back to what was collected.
TEST_F(Collection, RowsLeadBackToWhatTheyList)
{
    LoadOrchard();
    Look(cmd::FirstLook, "Examine Leaves Closely");
    Choose(kCollectLeaves);
    Look(kLookStems, "Examine Stems Closely");
    Choose(kCollectStems);
    TraineeSession& session = *window->session;
    InsectRecord insect;
    session.collectedInsects = std::make_unique<BoundedList<CollectedInsect>>(kCollectedInsectsCapacity);
    // A row's text is the name with the number straight after it, so the second record reads "Soil
    // - Insect2". The numbers 1, 2 and 12 are chosen to catch partial matches.
    session.collectedInsects->Add({"Soil - Insect", &insect, 1});
    session.collectedInsects->Add({"Soil - Insect", &insect, 2});
    session.collectedInsects->Add({"Leaves - Insect", &insect, 12});

    const CollectedObjectMatch stems = FindCollectedObject(session, "Stems");
    EXPECT_EQ(stems.name, "Stems");
    EXPECT_EQ(stems.plantPart, FindPart(*window->scenario, 1));
    // A match fills in either plantPart or soil and leaves the other null; a name that was not
    // collected leaves both null.
    const CollectedObjectMatch soil = FindCollectedObject(session, "Soil");
    EXPECT_EQ(soil.soil, &*window->scenario->soil);
    EXPECT_EQ(soil.plantPart, nullptr);
    EXPECT_EQ(FindCollectedObject(session, "Roots").plantPart, nullptr);
    EXPECT_EQ(FindCollectedObject(session, "Roots").soil, nullptr);

    EXPECT_EQ(FindCollectedInsect(session, "Soil - Insect2"), &session.collectedInsects->At(1));
    EXPECT_EQ(FindCollectedInsect(session, "Leaves - Insect12"), &session.collectedInsects->At(2));
    // The whole row has to match: "Leaves - Insect1" must not find number 12, and a missing number
    // or an extra character finds nothing.
    for (const char* row : {"Soil - Insect3", "Leaves - Insect1", "Soil - Insect", "Soil - Insect2x", "Soil"})
        EXPECT_EQ(FindCollectedInsect(session, row), nullptr) << row;
    platform.ExpectScriptDone();
}

}  // namespace
}  // namespace quil
