// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// "&Show Solution" and the solution menu: the way in past the final
// diagnosis, the save and the question, and the debriefing windows.

#include <cctype>
#include <filesystem>

#include "ClueBuilders.h"
#include "debrief/FeedbackTexts.h"
#include "resources/CommandIds.h"
#include "resources/Menus.h"
#include "scenario/ScenarioFile.h"
#include "support/MenuDescription.h"
#include "support/QuilSession.h"
#include "support/TempFolder.h"

namespace quil {
namespace {

namespace fs = std::filesystem;
using test::Clue;
using test::DescribeMenu;
using test::QuilSession;
using test::TempFolder;

// Drives the Show Solution command through a scripted session and checks what follows: the demand
// for a final diagnosis, the saving of the results, the question, and the solution menu with its
// debriefing windows. The fixture writes a scenario to disk, loads it through the dialogs and
// marks a diagnosis as entered. Expected dialogs and messages have to be queued, in order, before
// the command that raises them. The last tests leave the windows out and check the composed texts
// directly.
InfoItem Item(const std::string& text, int commandId)
{
    InfoItem item;
    item.text = text;
    item.commandId = static_cast<std::int16_t>(commandId);
    return item;
}

// A scenario with every debriefing text and two clues on the leaves.
std::unique_ptr<Scenario> DebriefedScenario()
{
    auto s = CreateScenario();
    s->phrase = "Scab";
    PlantPart& leaves = *FindPart(*s, 0);
    // Neither clue is marked as shown, so the debriefing depends on what a test does. After a look
    // at the leaves the first gives "You looked at the leaves.", while the second still gives "You
    // never cut the leaves."
    leaves.look = Clue("You looked at the leaves.", "You never looked at the leaves.");
    leaves.look->text = "Olive-green spots.";
    leaves.cutInto = Clue("You cut the leaves.", "You never cut the leaves.");
    leaves.cutInto->text = "Brown inside.";
    s->commandItems.Add(Item("Apple scab.", cmd::SolutionItem));
    s->commandItems.Add(Item("A careful search.", cmd::GeneralFeedbackItem));
    s->commandItems.Add(Item("Look, then cut.", cmd::OptimalRouteItem));
    s->commandItems.Add(Item("Spray captan.", cmd::RecommendedActionItem));
    return s;
}

// The whole bar in the form DescribeMenu gives it: entries are indented by two spaces below their
// popup and followed by their command number. A popup described on its own has no indentation.
const char* const kSolutionMenuBar =
    "&File\n"
    "  &Print Results 108\n"
    "  Select printer 203\n"
    "  &Another Scenario ... 116\n"
    "  &Exit Quillomar 109\n"
    "&Debriefing\n"
    "  &Solution and Feedback 112\n"
    "  &Optimal Route 111\n"
    "  &Recommended Action 299\n"
    "&Help\n"
    "  &Feedback Help 209\n";

// Tests start signed in but with no scenario. Those that need one call Load first, and change the
// session or the diagnosis flag after it.
class Solution : public QuilSession {
protected:
    void SetUp() override { StartSignedIn(); }

    void Load(const Scenario& scenario)
    {
        // A failed assertion returns from this helper alone; the calling test is marked as failed
        // but runs on.
        ASSERT_TRUE(WriteScenario(scenario, folder.Path("scab.app")));
        platform.ExpectDialog(kScenarioTypeDialog, std::nullopt, [](ScriptedDialog& d) { d.Press(IDOK_CONTROL); });
        // The row is picked by the text "Scab", the phrase that DebriefedScenario sets.
        platform.ExpectDialog(kScenarioListDialog, std::nullopt,
                              [](ScriptedDialog& d) { d.SelectText(kScenarioList, "Scab").Press(IDOK_CONTROL); });
        platform.ExpectMessage("No information entered.", "Initial Scenario Information");
        Choose(cmd::LoadScenario);
        // Recorded right after loading, so that a test can show a refusal or a "No" left the menu
        // bar as it was.
        fieldMenuBar = DescribeMenu(MenuBar());
        // Set directly instead of going through the diagnosis dialog. Without it Show Solution
        // would stop at its first check.
        window->finalEntered = 1;
    }

    void ExpectSave(const std::string& name)
    {
        // The script runs when the dialog opens, after this function has returned, so the lambda
        // captures by value and keeps its own copy of name.
        platform.ExpectDialog(kResultsNameDialog, "Enter User File Name",
                              [=](ScriptedDialog& d) { d.Type(kResultsNameEdit, name).Press(IDOK_CONTROL); });
    }

    // The answer is the button the scripted user presses: IDYES leads to the solution menu, IDNO
    // stays in the field.
    void ExpectQuestion(int answer)
    {
        platform.ExpectMessage("Enter the solution menu?", "Solution", answer)
            .WithIcon(TIcon::Question)
            .WithButtons(TButtons::YesNo);
    }

    void ExpectUnavailable()
    {
        platform.ExpectMessage("Solution and Debriefing Information have not been made available!",
                               "Solution Unavailable")
            .WithIcon(TIcon::Exclamation)
            .WithButtons(TButtons::Ok);
    }

    // Opens a debriefing window by its command, from the menu bar or sent
    // directly, and gives back what it showed.
    std::string Debriefing(int command, const std::string& caption, bool fromMenu = true)
    {
        std::string shown;
        // Capturing by reference works here because the dialog opens and closes within the Choose
        // or Send below, while shown still exists.
        platform.ExpectDialog(kFeedbackDialog, caption, [&](ScriptedDialog& d) {
            shown = d.Text(kFeedbackText);
            d.Type(kFeedbackText, "typed");
            EXPECT_EQ(d.Text(kFeedbackText), shown) << "the text cannot be changed";
            d.Press(IDOK_CONTROL);
        });
        // A command that the menu does not offer has to be sent directly.
        if (fromMenu)
            Choose(command);
        else
            Send(command);
        return shown;
    }

    // Takes the whole successful way in, leaving results saved under "ann" and the solution menu
    // installed.
    void EnterWithYes(const Scenario& scenario)
    {
        Load(scenario);
        ExpectSave("ann");
        ExpectQuestion(IDYES);
        Choose(cmd::ShowSolution);
        platform.ExpectScriptDone();
    }

    TempFolder folder{true};
    std::string fieldMenuBar;
};

TEST_F(Solution, WithoutAFinalDiagnosisNothingIsSavedOrShown)
{
    Load(*DebriefedScenario());
    // Has to follow Load, which sets the flag.
    window->finalEntered = 0;
    platform.ExpectMessage("A final diagnosis has not been entered!", "Solution")
        .WithIcon(TIcon::Exclamation)
        .WithButtons(TButtons::Ok);
    Choose(cmd::ShowSolution);
    EXPECT_EQ(DescribeMenu(MenuBar()), fieldMenuBar);
    EXPECT_EQ(window->results.saved, 0);
    platform.ExpectScriptDone();
}

TEST_F(Solution, SavesFirstThenInstallsTheSolutionMenuAndShowsTheDebriefing)
{
    Load(*DebriefedScenario());
    platform.ExpectDialog(kInformationDialog, std::nullopt, [](ScriptedDialog& d) { d.Press(IDOK_CONTROL); });
    // This one look accounts for two parts of the debriefing below: the count of 1 action and the
    // remark "You looked at the leaves."
    Choose(cmd::FirstLook);
    // A negative total shows that the sign is printed after the dollar sign and the space, as "$
    // -12".
    window->session->totalCost = -12;
    ExpectSave("ann");
    platform.ExpectMessage("Enter the solution menu?", "Solution", IDYES).WithIcon(TIcon::Question);
    Choose(cmd::ShowSolution);
    // The name was typed without an extension; the saved file has .qlm added.
    ASSERT_TRUE(fs::exists("ann.qlm"));
    EXPECT_EQ(window->results.saved, 1);
    EXPECT_EQ(DescribeMenu(MenuBar()), kSolutionMenuBar);
    EXPECT_EQ(window->Caption(), "Apples Scenario");

    // The parts come in a fixed order: solution, number of actions, costs, general feedback, then
    // the clue remarks, each with its separator in front.
    EXPECT_EQ(Debriefing(cmd::SolutionAndFeedback, "Solution and Feedback"),
              "The Solution is:\r\n\r\nApple scab.\r\n\r\n"
              "You performed  1  action.\r\n\r\n"
              "Your total costs were: $ -12\r\n\r\n"
              "General Feedback:\r\n\r\nA careful search."
              "\r\n\r\nYou looked at the leaves.\r\n\r\nYou never cut the leaves.");
    EXPECT_EQ(Debriefing(cmd::OptimalRoute, "Optimal Route"), "Look, then cut.");
    EXPECT_EQ(Debriefing(cmd::RecommendedAction, "Recommended Action"), "Spray captan.");
    platform.ExpectHelp("Solution");
    Choose(cmd::FeedbackHelp);
    // Reading the debriefing counts nothing.
    EXPECT_EQ(window->session->actionCount, 1);
    platform.ExpectScriptDone();
}

// The route and the action are each offered only when the scenario has them.
TEST_F(Solution, TheDebriefingMenuOffersTheRouteAndTheActionEachOnItsOwn)
{
    const struct {
        bool route;
        bool action;
        const char* debriefing;
    } cases[] = {
        {false, false, "&Solution and Feedback 112\n"},
        {true, false, "&Solution and Feedback 112\n&Optimal Route 111\n"},
        {false, true, "&Solution and Feedback 112\n&Recommended Action 299\n"},
    };
    // Gives each pass its own results name, ann1 to ann3, so no pass meets a file left by an
    // earlier one.
    int run = 0;
    for (const auto& c : cases) {
        auto s = DebriefedScenario();
        // Replaces the whole list, dropping the four texts from DebriefedScenario, so that a pass
        // holds the solution and just the texts its case asks for.
        s->commandItems = BoundedList<InfoItem>(kCommandItemsCapacity);
        s->commandItems.Add(Item("Apple scab.", cmd::SolutionItem));
        if (c.route)
            s->commandItems.Add(Item("Look, then cut.", cmd::OptimalRouteItem));
        if (c.action)
            s->commandItems.Add(Item("Spray captan.", cmd::RecommendedActionItem));
        Load(*s);
        ExpectSave("ann" + std::to_string(++run));
        ExpectQuestion(IDYES);
        Choose(cmd::ShowSolution);
        // Popup 1 is the second on the bar, "&Debriefing", between File and Help.
        EXPECT_EQ(DescribeMenu(*MenuBar().PopupAt(1)), c.debriefing);
        if (!c.route) {
            // The command still reaches the main window, which has nothing to show.
            EXPECT_EQ(Debriefing(cmd::OptimalRoute, "Optimal Route", false), "No information entered.");
        }
        if (!c.action) {
            EXPECT_EQ(Debriefing(cmd::RecommendedAction, "Recommended Action", false), "No information entered.");
        }
        // Brings back the main menu, from which the next pass can load its scenario.
        Choose(cmd::AnotherScenario);
    }
    platform.ExpectScriptDone();
}

TEST_F(Solution, WithheldSolutionSavesOnceAndRefusesEveryTime)
{
    auto s = DebriefedScenario();
    s->solutionAvailable = 0;
    Load(*s);
    ExpectSave("ann");
    ExpectUnavailable();
    Choose(cmd::ShowSolution);
    EXPECT_TRUE(fs::exists("ann.qlm"));
    // No save is queued this time: the first attempt already saved the results, so the refusal
    // comes at once.
    ExpectUnavailable();
    Choose(cmd::ShowSolution);
    EXPECT_EQ(DescribeMenu(MenuBar()), fieldMenuBar);
    platform.ExpectScriptDone();
}

TEST_F(Solution, AnsweringNoKeepsTheFieldAndTheSavedResults)
{
    Load(*DebriefedScenario());
    ExpectSave("ann");
    // The save comes before the question, so answering "No" does not undo it.
    ExpectQuestion(IDNO);
    Choose(cmd::ShowSolution);
    EXPECT_EQ(DescribeMenu(MenuBar()), fieldMenuBar);
    EXPECT_EQ(window->results.saved, 1);
    // With the results already saved, the second attempt goes straight to the question.
    ExpectQuestion(IDYES);
    Choose(cmd::ShowSolution);
    EXPECT_EQ(DescribeMenu(MenuBar()), kSolutionMenuBar);
    platform.ExpectScriptDone();
}

TEST_F(Solution, AFailedSaveStillOpensTheSolutionAndAnotherScenarioDoesNotAskAgain)
{
    Load(*DebriefedScenario());
    // A current folder that is gone takes no file, also from root.
    const std::filesystem::path folder = std::filesystem::current_path();
    std::filesystem::create_directory("gone");
    std::filesystem::current_path("gone");
    // The path has to be absolute: from inside the folder a plain "gone" would mean a folder
    // within it.
    std::filesystem::remove(folder / "gone");
    ExpectSave("ann");
    platform.ExpectMessage("Could not save file.\nann.qlm: the folder does not exist.", "Error")
        .WithIcon(TIcon::Exclamation);
    // The error message does not end the command; the question follows it just as after a
    // successful save.
    ExpectQuestion(IDYES);
    Choose(cmd::ShowSolution);
    // Goes back to a folder that exists before anything else depends on the current one.
    std::filesystem::current_path(folder);
    EXPECT_EQ(window->results.saved, 0);
    EXPECT_EQ(DescribeMenu(MenuBar()), kSolutionMenuBar);
    // Nothing is queued here although saved is still 0, so a renewed request for a file name would
    // have no script to answer it.
    Choose(cmd::AnotherScenario);
    EXPECT_EQ(window->scenario, nullptr);
    EXPECT_EQ(window->finalEntered, 0);
    EXPECT_EQ(window->Caption(), "Quillomar for Crop Protection");
    EXPECT_EQ(DescribeMenu(MenuBar()), DescribeMenu(*LoadMenuResource(kMainMenu)));
    platform.ExpectScriptDone();
}

TEST_F(Solution, ExitFromTheSolutionMenuDoesNotAskForTheSavedResultsAgain)
{
    EnterWithYes(*DebriefedScenario());
    // The exit question is the one message expected; no results dialog is queued before it.
    platform.ExpectMessage("Do you really want to exit Quillomar?", "Exit", IDYES);
    platform.ExpectHelpQuit();
    Choose(cmd::ExitQuillomar);
    EXPECT_TRUE(platform.quitRequested);
    platform.ExpectScriptDone();
}

TEST_F(Solution, EnteringClosesTheCollectedItemsWindow)
{
    Load(*DebriefedScenario());
    // Setting the flag by hand is enough to have something collected, so the window opens instead
    // of the message that nothing has been collected.
    window->session->soilCollected = 1;
    Send(cmd::CollectedItems);
    ASSERT_NE(window->collectedWindow, nullptr);
    ASSERT_NE(window->collectedWindow, nullptr);
    ExpectSave("ann");
    ExpectQuestion(IDYES);
    Choose(cmd::ShowSolution);
    EXPECT_EQ(window->collectedWindow, nullptr);
    EXPECT_EQ(window->collectedWindow, nullptr);
    // Looks at the main window's children as well, since clearing the pointer alone would leave
    // the window standing.
    EXPECT_TRUE(window->Children().empty());
    platform.ExpectScriptDone();
}

TEST_F(Solution, DebriefingCommandsWithoutAScenarioShowNothing)
{
    // No dialog is queued for these three, so they must pass without opening one.
    for (int command : {cmd::SolutionAndFeedback, cmd::OptimalRoute, cmd::RecommendedAction})
        Send(command);
    // The missing diagnosis is reported first, even when no scenario is loaded.
    platform.ExpectMessage("A final diagnosis has not been entered!", "Solution");
    Send(cmd::ShowSolution);
    platform.ExpectScriptDone();
}

// The composed texts, apart from the windows.
struct FeedbackCase {
    // Also becomes part of the test's name, so it has to be unique in the table even after its
    // punctuation and spaces are replaced.
    const char* name;
    std::int16_t actions;
    bool withSolution;
    bool withFeedback;
    const char* expected;
};

// The plural starts at 2, so 0 reads "action". Without general feedback its heading goes too, and
// the blank line after the costs meets the one before the first remark: four line breaks in a row.
// A missing solution leaves a notice under its heading instead.
const FeedbackCase kFeedbackCases[] = {
    {"no action is one action's wording", 0, true, true,
     "The Solution is:\r\n\r\nApple scab.\r\n\r\nYou performed  0  action.\r\n\r\n"
     "Your total costs were: $ 0\r\n\r\nGeneral Feedback:\r\n\r\nGood.\r\n\r\nYou never looked."},
    {"five actions are plural", 5, true, true,
     "The Solution is:\r\n\r\nApple scab.\r\n\r\nYou performed  5  actions.\r\n\r\n"
     "Your total costs were: $ 0\r\n\r\nGeneral Feedback:\r\n\r\nGood.\r\n\r\nYou never looked."},
    {"two actions are plural", 2, true, false,
     "The Solution is:\r\n\r\nApple scab.\r\n\r\nYou performed  2  actions.\r\n\r\n"
     "Your total costs were: $ 0\r\n\r\n\r\n\r\nYou never looked."},
    {"a missing solution is named and the rest follows", 1, false, true,
     "The Solution is:\r\n\r\nSolution not entered!\r\n\r\nYou performed  1  action.\r\n\r\n"
     "Your total costs were: $ 0\r\n\r\nGeneral Feedback:\r\n\r\nGood.\r\n\r\nYou never looked."},
};

class FeedbackText : public ::testing::TestWithParam<FeedbackCase> {};

TEST_P(FeedbackText, IsComposedInOrder)
{
    const FeedbackCase& c = GetParam();
    auto s = CreateScenario();
    FindPart(*s, 0)->look = Clue("You looked.", "You never looked.");
    if (c.withSolution)
        s->commandItems.Add(Item("Apple scab.", cmd::SolutionItem));
    if (c.withFeedback)
        s->commandItems.Add(Item("Good.", cmd::GeneralFeedbackItem));
    // A new session has a total cost of 0, which is why every row expects "$ 0".
    TraineeSession session;
    session.actionCount = c.actions;
    EXPECT_EQ(ComposeSolutionFeedback(*s, session), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, FeedbackText, ::testing::ValuesIn(kFeedbackCases),
                         [](const auto& info) {
                             // GoogleTest accepts just letters, digits and underscores here, so
                             // "two actions are plural" becomes "two_actions_are_plural". The cast
                             // matters because isalnum is undefined for negative char values.
                             std::string name = info.param.name;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return name;
                         });

TEST(FeedbackTexts, ScenarioBytesAreDecodedForDisplay)
{
    auto s = CreateScenario();
    // Scenario texts hold one byte per character and the display text is UTF-8: the single byte E9
    // must come out as the pair C3 A9, and EF as C3 AF. Solution, clue remark and command item are
    // checked separately.
    s->commandItems.Add(Item("Caf\xe9 au lait", cmd::SolutionItem));
    s->commandItems.Add(Item("Ros\xe9", cmd::OptimalRouteItem));
    FindPart(*s, 0)->look = Clue("", "Na\xefve search.");
    TraineeSession session;
    const std::string text = ComposeSolutionFeedback(*s, session);
    EXPECT_NE(text.find("Caf\xc3\xa9 au lait"), std::string::npos) << text;
    EXPECT_NE(text.find("Na\xc3\xafve search."), std::string::npos) << text;
    EXPECT_EQ(CommandItemTextOrNotice(*s, cmd::OptimalRouteItem), "Ros\xc3\xa9");
    // An item the scenario lacks gives a notice instead of an empty text.
    EXPECT_EQ(CommandItemTextOrNotice(*s, cmd::RecommendedActionItem), "No information entered.");
}

}  // namespace
}  // namespace quil
