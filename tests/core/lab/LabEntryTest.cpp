// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Going into the laboratory and back: the conditions, the preliminary
// diagnosis, the laboratory menu and caption, the bench, and what stays
// changed in the field afterwards.

#include "field/CollectedItemsWindow.h"
#include "lab/LabSession.h"
#include "resources/Menus.h"
#include "support/MenuDescription.h"

namespace quil {
namespace {

using test::DescribeMenu;
using test::Item;
using test::LabSession;

using Texts = std::vector<std::string>;

// The tests drive the window through the way into the laboratory and back, and compare menus,
// captions, windows, keyboard focus and running totals on each side. LoadOrchard builds and loads
// a scenario with the command items a test asks for, and something is then collected, since an
// empty collection bars the way. Dialogs, messages and help calls are queued on platform before
// the command that raises them. Captions and menu descriptions that must come back unchanged are
// saved beforehand and compared afterwards.
constexpr int kCollectLeaves = cmd::FirstCollect;
constexpr int kFungicides = 533;
constexpr int kNeighbours = 541;
constexpr int kSoilNematodes = cmd::QuantitativeNematodes;

// Joins the top-level texts, each followed by a semicolon, so one comparison covers their order,
// their number and their access keys.
std::string Titles(const TMenu& menu)
{
    std::string titles;
    for (int i = 0; i < menu.ItemCount(); ++i)
        titles += menu.ItemAt(i)->text + ";";
    return titles;
}

class LabEntry : public LabSession {
protected:
    // Leaves to look at and collect, the soil, and command items chosen by
    // the test.
    void LoadOrchard(std::initializer_list<int> commands, bool withSoil = true)
    {
        auto s = CreateScenario();
        FindPart(*s, 0)->look = Item("A look.");
        FindPart(*s, 0)->microscope = Item("Conidia.", 0, "10");
        if (withSoil) {
            s->soil.emplace();
            s->soil->examineClosely = Item("Wet clay.");
            s->soil->examine = Item("Sandy.");
        }
        for (int command : commands) {
            // The text carries the command number, so a finding such as "Answer 533" shows which
            // item was answered.
            InfoItem item = Item("Answer " + std::to_string(command), command);
            // Each chosen item gets a picture and a video, so that a test can tell when the
            // laboratory has taken them away.
            item.pictureFile = "answer.bmp";
            item.videoFile = "answer.avi";
            s->commandItems.Add(std::move(item));
        }
        // These two are in every orchard, whatever the test asks for. They are field commands: the
        // laboratory menus expected below do not list them.
        s->commandItems.Add(Item("Lots of clover.", 612, "5"));
        s->commandItems.Add(Item("Few nematodes.", kSoilNematodes, "5"));
        Load(*s);
    }

    // Collects through the menu commands, looking first; the finding has to be scripted before the
    // look is chosen. Tests that need no look call CollectPart instead.
    void LookAndCollectLeaves()
    {
        ExpectFinding("Examine Leaves Closely", "A look.");
        Choose(cmd::FirstLook);
        Choose(kCollectLeaves);
    }

    std::string FieldCaption() const { return "Quillomar - Apples"; }
};

TEST_F(LabEntry, NothingCollectedKeepsTheTraineeInTheField)
{
    LoadOrchard({});
    // The whole menu is kept as text, so any entry added, removed or renamed by the refused visit
    // shows up in the comparison.
    const std::string menu = DescribeMenu(MenuBar());
    platform.ExpectMessage("No items have been collected.", "Collection").WithIcon(TIcon::Exclamation);
    Choose(cmd::GoLab);
    EXPECT_EQ(DescribeMenu(MenuBar()), menu);
    EXPECT_EQ(window->labWindow, nullptr);
    EXPECT_EQ(window->preliminaryEntered, 0);
    platform.ExpectScriptDone();
}

TEST_F(LabEntry, CancellingThePreliminaryDiagnosisChangesNothingAndItIsAskedAgain)
{
    LoadOrchard({kNeighbours});
    LookAndCollectLeaves();
    const std::string menu = DescribeMenu(MenuBar());
    const std::string caption = window->Caption();
    // Passing false scripts a cancelled dialog, so this visit must end before anything is swapped.
    ExpectPreliminaryDiagnosis(false);
    Choose(cmd::GoLab);
    EXPECT_EQ(DescribeMenu(MenuBar()), menu);
    EXPECT_EQ(window->Caption(), caption);
    EXPECT_EQ(window->labWindow, nullptr);
    EXPECT_NE(window->collectedWindow, nullptr) << "the field's window stays open";

    // The cancelled attempt must not count as an answer: the diagnosis is asked for a second time
    // here and this time recorded.
    EnterLab();
    EXPECT_EQ(Session().preliminaryDiagnosis, "Scab");
    EXPECT_EQ(window->collectedWindow, nullptr);
    // A cleared pointer alone would not show that the window is gone, so the platform's windows
    // are searched too.
    EXPECT_EQ(FindWindow<CollectedItemsWindow>(), nullptr);
    platform.ExpectScriptDone();
}

TEST_F(LabEntry, TheLabSwapsMenuAndCaptionAndTheFieldStaysClosedAfterwards)
{
    LoadOrchard({kFungicides, kNeighbours, 545, cmd::ResearchWeather, cmd::InitialLabInformation});
    LookAndCollectLeaves();
    const std::string caption = window->Caption();
    // Looking and collecting may already have counted, so later checks are made relative to this
    // number.
    const int actions = Session().actionCount;

    ExpectPreliminaryDiagnosis();
    ExpectFinding("Initial Lab Information", "Answer 627");
    Choose(cmd::GoLab);
    platform.ExpectScriptDone();
    EXPECT_EQ(Session().actionCount, actions) << "the initial lab information is free and not counted";
    EXPECT_EQ(Session().totalCost, 0);
    EXPECT_EQ(window->Caption(), caption + " - In the Lab");
    // The laboratory menu holds the chosen phone questions and the weather, but not the initial
    // information, which was shown on entry.
    EXPECT_EQ(DescribeMenu(MenuBar()),
              "&Exit\n  Exit Lab 202\n"
              "&Show\n  Running Totals 4487\n"
              "&Phone Grower\n  &Ask About ...\n    &Fungicides 533\n    &Neighbours' Crops 541\n"
              "    &History of Problem 545\n"
              "&Weather\n  Research Weather 624\n"
              "&Help\n  &Help 208\n");
    ASSERT_NE(Bench(), nullptr);
    EXPECT_EQ(Bench()->Caption(), "Collected Items");
    EXPECT_EQ(Bench()->Control(kCollectedObjectsList)->Rows(), Texts{"Leaves"});
    EXPECT_FALSE(Bench()->style.systemMenu) << "the bench has no close box";

    // The grower on the phone: titled by the lab menu, counted, free, and
    // without the picture the answer had in the field.
    platform.ExpectDialog(kInformationDialog, "Fungicides", [](ScriptedDialog& d) {
        EXPECT_EQ(d.Text(kFindingText), "Answer 533");
        // LoadOrchard gave this answer both a picture and a video, so the disabled buttons show
        // that entering the laboratory removed them.
        EXPECT_FALSE(d.Enabled(kShowPictureButton));
        EXPECT_FALSE(d.Enabled(kShowVideoButton));
        d.Press(IDOK_CONTROL);
    });
    Choose(kFungicides);
    EXPECT_EQ(Session().actionCount, actions + 1);
    ExpectFinding("Research Weather", "Answer 624");
    Choose(cmd::ResearchWeather);
    platform.ExpectHelp("Lab Menu");
    Choose(cmd::LabHelp);

    Choose(cmd::ExitLab);
    EXPECT_EQ(window->Caption(), caption);
    EXPECT_EQ(window->labWindow, nullptr);
    EXPECT_EQ(FindWindow<LabBench>(), nullptr);
    EXPECT_EQ(platform.focus, window.get()) << "the bench's keyboard goes to the field view";
    const TMenu* action = &ActionMenu();
    // The comparison works both ways: every entry must be greyed except Quantitative Assessment,
    // which must not be.
    for (int i = 0; i < action->ItemCount(); ++i)
        EXPECT_EQ(action->ItemAt(i)->greyed, action->ItemAt(i)->text != "&Quantitative Assessment")
            << action->ItemAt(i)->text;
    const TMenu* ask = MenuBar().PopupAt(3);
    // Position 3 is "&Ask" only while the scenario has questions; with none it would be "&Lab",
    // and the loop below would check the wrong popup.
    ASSERT_EQ(MenuBar().ItemAt(3)->text, "&Ask");
    for (int i = 0; i < ask->ItemCount(); ++i)
        EXPECT_TRUE(ask->ItemAt(i)->greyed) << ask->ItemAt(i)->text;
    ASSERT_NE(MenuBar().FindByCommand(kSoilNematodes), nullptr);
    EXPECT_TRUE(MenuBar().FindByCommand(kSoilNematodes)->greyed);
    EXPECT_EQ(FindCommandItem(*window->scenario, kNeighbours)->pictureFile, kNotYetSelected)
        << "the phone answers stay without media";

    // Quantitative assessment is still open; the second visit asks nothing.
    platform.ExpectDialog(kCostConfirmationDialog, std::nullopt, [](ScriptedDialog& d) { d.Press(IDNO_CONTROL); });
    Choose(612);
    // The initial information is shown on every entry, unlike the preliminary diagnosis, which is
    // not scripted here.
    ExpectFinding("Initial Lab Information", "Answer 627");
    Choose(cmd::GoLab);
    ASSERT_NE(Bench(), nullptr);
    EXPECT_EQ(window->Caption(), caption + " - In the Lab");
    // A close box that the window manager draws all the same leaves the
    // laboratory as Exit Lab does.
    Bench()->EvClose();
    // Closed windows are deleted only at this point, so the search for the bench has to come after
    // it.
    platform.FlushDeletedWindows();
    EXPECT_EQ(window->Caption(), caption);
    EXPECT_EQ(window->labWindow, nullptr);
    EXPECT_EQ(FindWindow<LabBench>(), nullptr);
    EXPECT_EQ(MenuBar().ItemAt(0)->text, "&File") << "the field's menu is back";
    EXPECT_EQ(platform.focus, window.get());
    platform.ExpectScriptDone();
}

TEST_F(LabEntry, TheBenchsCloseBoxWaitsWhileAProcedureRunsAndTheBenchHasTheKeyboardAfterIt)
{
    LoadOrchard({});
    LookAndCollectLeaves();
    EnterLab();
    const std::string caption = window->Caption();
    platform.ExpectDialog(kPlantProceduresDialog, "Procedures", [this](ScriptedDialog& d) {
        // This runs while the procedure dialog is still open. Closing the bench now would take
        // away the window beneath the dialog.
        Bench()->EvClose();
        EXPECT_NE(Bench(), nullptr) << "the bench stays under its procedure dialog";
        d.Press(IDOK_CONTROL);
    });
    // Cleared first, so that the focus check below passes only if the selection itself gives the
    // keyboard back to the bench.
    platform.focus = nullptr;
    Select(kCollectedObjectsList, "Leaves");
    platform.ExpectScriptDone();
    ASSERT_NE(Bench(), nullptr);
    EXPECT_EQ(window->Caption(), caption);
    EXPECT_EQ(platform.focus, Bench()) << "the keyboard is back on the bench for the next entry";
    // With the dialog gone, the same request closes the bench, so the earlier refusal was not
    // permanent.
    Bench()->EvClose();
    platform.FlushDeletedWindows();
    EXPECT_EQ(Bench(), nullptr);
}

TEST_F(LabEntry, QuittingTheProgramFromTheLabStillWorks)
{
    LoadOrchard({});
    LookAndCollectLeaves();
    ExpectPreliminaryDiagnosis();
    Choose(cmd::GoLab);
    ASSERT_NE(Bench(), nullptr);
    // The script follows the order of leaving: confirm the exit, escape from naming the results,
    // confirm leaving them unsaved, then close help.
    platform.ExpectMessage("Do you really want to exit Quillomar?", "Exit", IDYES);
    platform.ExpectDialog(kResultsNameDialog, std::nullopt, [](ScriptedDialog& d) { d.PressEscape(); });
    platform.ExpectMessage("Leave without saving your results?", "Please Note", IDYES);
    platform.ExpectHelpQuit();
    window->EvClose();
    EXPECT_TRUE(platform.quitRequested);
    platform.ExpectScriptDone();
}

TEST_F(LabEntry, TheLabMenuOffersOnlyWhatTheScenarioAnswers)
{
    struct Case {
        // An initializer_list does not own its numbers. They last here because cases is
        // initialised in place; a Case copied to something that outlives it would point at numbers
        // that are gone.
        std::initializer_list<int> commands;
        std::string titles;
    };
    // Exit, Show and Help are always expected, and the other two only when an item needs them. The
    // questions 546 and 532 both lead to Phone Grower.
    const Case cases[] = {
        {{}, "&Exit;&Show;&Help;"},
        {{cmd::ResearchWeather}, "&Exit;&Show;&Weather;&Help;"},
        {{546}, "&Exit;&Show;&Phone Grower;&Help;"},
        {{532, cmd::ResearchWeather}, "&Exit;&Show;&Phone Grower;&Weather;&Help;"},
    };
    for (const Case& c : cases) {
        LoadOrchard(c.commands);
        CollectPart("Leaves", 0);
        EnterLab();
        EXPECT_EQ(Titles(MenuBar()), c.titles);
        // The laboratory is left before the next scenario, so each turn starts from the field's
        // menu.
        Choose(cmd::ExitLab);
        Send(cmd::AnotherScenario);  // the next load asks for the diagnosis again
    }
    platform.ExpectScriptDone();
}

// Without questions there is no "&Ask": the fourth popup is "&Lab", which
// the first visit must leave usable.
TEST_F(LabEntry, WithoutAskTheLabCanBeEnteredAgain)
{
    LoadOrchard({});
    ASSERT_EQ(MenuBar().ItemAt(3)->text, "&Lab");
    CollectPart("Leaves", 0);
    EnterLab();
    Choose(cmd::ExitLab);
    // The descriptions show no greyed state, so the second Go Lab below is what proves the entry
    // can still be used.
    EXPECT_EQ(DescribeMenu(*MenuBar().PopupAt(3)), "&Go Lab 201\n");
    EXPECT_EQ(DescribeMenu(*MenuBar().PopupAt(4)), "&Final Diagnosis 207\n");
    Choose(cmd::GoLab);  // no second preliminary diagnosis
    ASSERT_NE(Bench(), nullptr);
    EXPECT_EQ(window->Caption(), "Apples Scenario - In the Lab");
    Choose(cmd::ExitLab);
    EXPECT_EQ(DescribeMenu(*MenuBar().PopupAt(3)), "&Go Lab 201\n");
    platform.ExpectScriptDone();
}

TEST_F(LabEntry, WithOnlyTheSoilTheBenchListsJustSoil)
{
    LoadOrchard({});
    // The flag is set directly, so the test needs neither the soil's look nor its collect command.
    window->session->soilCollected = 1;
    EnterLab();
    EXPECT_EQ(Bench()->Control(kCollectedObjectsList)->Rows(), Texts{"Soil"});
    EXPECT_EQ(Bench()->Control(kCollectedInsectsList)->Rows(), Texts{});
    Bench()->EvCommand(IDCANCEL_CONTROL);  // Escape
    platform.FlushDeletedWindows();
    EXPECT_NE(Bench(), nullptr) << "the bench closes only with the laboratory";
    platform.ExpectScriptDone();
}

}  // namespace
}  // namespace quil
