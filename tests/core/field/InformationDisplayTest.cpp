// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "field/InformationDisplay.h"

#include "resources/CommandIds.h"
#include "resources/DialogTemplates.h"
#include "support/QuilSession.h"

namespace quil {
namespace {

using test::QuilSession;

// Checks how a finding is shown, counted and charged. A test builds an item with Finding, queues
// the dialogs it expects, and passes the item to Look for a free display or to CarryOut for a
// costed one, which first puts a cost question unless the cost is "0". The effects are then read
// from the returned outcome, the item's done mark and the session's counters. Dialogs are queued
// in the order they will open, before the call, because the call runs them to their end.
InfoItem Finding(std::string text, std::string cost = {})
{
    InfoItem item;
    item.text = std::move(text);
    item.cost = std::move(cost);
    return item;
}

// A signed-in trainee who is shown findings the way the field actions and
// the laboratory procedures show them, and charged by the charging rule.
class Findings : public QuilSession {
protected:
    void SetUp() override { StartSignedIn(); }

    // Dereferences the session without a check, so it may be used only after SetUp has signed the
    // trainee in.
    TraineeSession& Session() { return *window->session; }

    // A free finding: counted when shown.
    InfoOutcome Look(InfoItem* item, const std::string& caption)
    {
        return ShowAndCount(window.get(), Session(), item, caption);
    }

    // A costed finding: counted and charged when shown.
    InfoOutcome CarryOut(InfoItem* item, const std::string& caption)
    {
        return ShowAndCharge(window.get(), Session(), item, caption);
    }

    // Queues the question that CarryOut puts first. After a yes the finding follows, so a test
    // that passes IDYES_CONTROL must queue the finding dialog next.
    void ExpectCostQuestion(const std::string& cost, int button)
    {
        // Captured by copy, because the handler runs after this helper has returned and its
        // parameters are gone.
        platform.ExpectDialog(kCostConfirmationDialog, "Cost of Procedure", [=](ScriptedDialog& d) {
            EXPECT_EQ(d.Text(kConfirmedCost), cost);
            d.Press(button);
        });
    }

    // The text and cost are compared as the dialog shows them, which may differ from what the item
    // stores.
    void ExpectCostedFinding(const std::string& caption, const std::string& text, const std::string& cost)
    {
        platform.ExpectDialog(kCostedInformationDialog, caption, [=](ScriptedDialog& d) {
            EXPECT_EQ(d.Text(kFindingText), text);
            EXPECT_EQ(d.Text(kFindingCost), cost);
            d.Press(IDOK_CONTROL);
        });
    }
};

TEST_F(Findings, CostsAreAskedShownAndChargedByTheirText)
{
    // Whether the question is put depends on the text, but the charge depends on the number the
    // text starts with. So "00" is asked about and charges 0, " 5" charges 5, and "12abc" is shown
    // whole and charges 12.
    const struct {
        const char* cost;
        bool asked;
        const char* shown;
        int charged;
    } cases[] = {
        {"0", false, "0", 0},  {"", false, "0", 0},          {"00", true, "00", 0},
        {" 5", true, " 5", 5}, {"12abc", true, "12abc", 12}, {"25", true, "25", 25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("cost \"") + c.cost + "\"");
        // The cases share one session, so its counters are reset each round. The total starts at
        // 100 to show that the cost is added to it: "12abc" must leave 112.
        Session().actionCount = 0;
        Session().totalCost = 100;
        Session().unsavedChanges = 0;
        InfoItem item = Finding("Fungal hyphae in the leaf tissue.", c.cost);
        if (c.asked)
            ExpectCostQuestion(c.shown, IDYES_CONTROL);
        ExpectCostedFinding("Leaves - Microscope", "Fungal hyphae in the leaf tissue.", c.shown);

        EXPECT_EQ(CarryOut(&item, "Leaves - Microscope"), InfoOutcome::Shown);

        platform.ExpectScriptDone();
        EXPECT_EQ(item.done, 1);
        EXPECT_EQ(Session().actionCount, 1);
        EXPECT_EQ(Session().totalCost, 100 + c.charged);
        EXPECT_EQ(Session().unsavedChanges, 1);
    }
}

TEST_F(Findings, DecliningTheCostChangesNothing)
{
    for (int answer : {IDNO_CONTROL, IDCANCEL_CONTROL}) {
        SCOPED_TRACE(answer);
        // Starting from values other than 0 means that a refusal which cleared the counters would
        // fail as surely as one that added to them.
        Session().actionCount = 3;
        Session().totalCost = 40;
        Session().unsavedChanges = 0;
        InfoItem item = Finding("Nematode cysts on the roots.", "15");
        // The cancel case is answered with Escape and not with a button; both ways must come back
        // as Declined.
        platform.ExpectDialog(kCostConfirmationDialog, "Cost of Procedure", [=](ScriptedDialog& d) {
            if (answer == IDNO_CONTROL)
                d.Press(IDNO_CONTROL);
            else
                d.PressEscape();
        });

        EXPECT_EQ(CarryOut(&item, "Roots - Microscope"), InfoOutcome::Declined);

        platform.ExpectScriptDone();  // the finding itself never came
        EXPECT_EQ(item.done, 0);
        EXPECT_EQ(Session().actionCount, 3);
        EXPECT_EQ(Session().totalCost, 40);
        EXPECT_EQ(Session().unsavedChanges, 0);
    }
}

TEST_F(Findings, ShowingACostedFindingTwiceAsksAndChargesTwice)
{
    InfoItem item = Finding("30% of the leaves are affected.", "25");
    // Both rounds are queued up front as question, finding, question, finding, and each CarryOut
    // below uses up one pair.
    for (int i = 0; i < 2; ++i) {
        ExpectCostQuestion("25", IDYES_CONTROL);
        ExpectCostedFinding("Quantitative Assessment", "30% of the leaves are affected.", "25");
    }
    EXPECT_EQ(CarryOut(&item, "Quantitative Assessment"), InfoOutcome::Shown);
    // The item is already marked done by now, and that spares the trainee neither the question nor
    // the second charge of 25.
    EXPECT_EQ(CarryOut(&item, "Quantitative Assessment"), InfoOutcome::Shown);
    platform.ExpectScriptDone();
    EXPECT_EQ(Session().totalCost, 50);
    EXPECT_EQ(Session().actionCount, 2);
}

TEST_F(Findings, ClosingTheFindingAnyWayCountsAsShown)
{
    InfoItem item = Finding("Spores seen.", "8");
    ExpectCostQuestion("8", IDYES_CONTROL);
    // Escape comes after the cost was accepted, so it only closes the finding: the outcome is
    // still Shown and the 8 stays charged.
    platform.ExpectDialog(kCostedInformationDialog, "Leaves - Humidity Chambers",
                          [](ScriptedDialog& d) { d.PressEscape(); });
    EXPECT_EQ(CarryOut(&item, "Leaves - Humidity Chambers"), InfoOutcome::Shown);
    platform.ExpectScriptDone();
    EXPECT_EQ(item.done, 1);
    EXPECT_EQ(Session().totalCost, 8);
}

TEST_F(Findings, TotalPast32767ShowsNegativeInTheRunningTotals)
{
    // Seven short of the largest signed 16-bit number. Adding 10 gives 32770, which wraps to 32770
    // - 65536 = -32766 in the running totals below.
    Session().totalCost = 32760;
    InfoItem item = Finding("Virus particles.", "10");
    ExpectCostQuestion("10", IDYES_CONTROL);
    ExpectCostedFinding("Leaves - Virus Test", "Virus particles.", "10");
    CarryOut(&item, "Leaves - Virus Test");
    platform.ExpectDialog(kRunningTotalDialog, "Current Status", [](ScriptedDialog& d) {
        EXPECT_EQ(d.Text(kCostStatic), "-32766");
        EXPECT_EQ(d.Text(kActionsStatic), "1");
        d.Press(IDOK_CONTROL);
    });
    Send(cmd::RunningTotals);
    platform.ExpectScriptDone();
}

TEST_F(Findings, FreeFindingIsShownUnderTheCallersCaptionAndCountedOnly)
{
    // Makes sure the template's own caption is a different one; if they were equal, the dialog
    // expected below would not prove that the caller's caption was used.
    EXPECT_NE(FindDialogTemplate(kInformationDialog)->caption, "Ask the Grower");
    InfoItem item = Finding("We sprayed twice in May.");
    item.cost = "30";  // a free display never charges, whatever the item says
    platform.ExpectDialog(kInformationDialog, "Ask the Grower", [](ScriptedDialog& d) {
        EXPECT_EQ(d.Text(kFindingText), "We sprayed twice in May.");
        d.Press(IDOK_CONTROL);
    });

    EXPECT_EQ(Look(&item, "Ask the Grower"), InfoOutcome::Shown);

    platform.ExpectScriptDone();
    EXPECT_EQ(item.done, 1);
    EXPECT_EQ(Session().actionCount, 1);
    EXPECT_EQ(Session().totalCost, 0);
    EXPECT_EQ(Session().unsavedChanges, 1);
}

TEST_F(Findings, MissingFindingShowsNothingAndChangesNothing)
{
    // No dialog is queued for either call, so one that opened anything would break the script. The
    // costed call must not put its question either.
    EXPECT_EQ(Look(nullptr, "Look"), InfoOutcome::NoInformation);
    EXPECT_EQ(CarryOut(nullptr, "Leaves - Microscope"), InfoOutcome::NoInformation);
    platform.ExpectScriptDone();
    EXPECT_EQ(Session().actionCount, 0);
    EXPECT_EQ(Session().unsavedChanges, 0);
}

TEST_F(Findings, HelpOpensAtTheKeywordOfEachDialogAndTheDialogStaysOpen)
{
    // A cost of "0" lets CarryOut go straight to its dialog, so no question has to be queued
    // between the two.
    InfoItem item = Finding("Aphids under the leaves.", "0");
    platform.ExpectDialog(kInformationDialog, "Look", [](ScriptedDialog& d) {
        d.Press(kHelpButton);
        EXPECT_TRUE(d.IsOpen());
        d.Press(IDOK_CONTROL);
    });
    // Queued between the two dialogs because Help is pressed while the first is still open, before
    // the second one comes.
    platform.ExpectHelp("Actions");
    platform.ExpectDialog(kCostedInformationDialog, "Quantitative Assessment", [](ScriptedDialog& d) {
        d.Press(kHelpButton);
        EXPECT_TRUE(d.IsOpen());
        d.Press(IDOK_CONTROL);
    });
    platform.ExpectHelp("Lab Procedures");
    Look(&item, "Look");
    CarryOut(&item, "Quantitative Assessment");
    platform.ExpectScriptDone();
    EXPECT_EQ(platform.helpFileOpened, "quil.hlp");
}

TEST_F(Findings, MediaButtonsAreEnabledExactlyWhenAFileIsNamed)
{
    for (int dialog : {kInformationDialog, kCostedInformationDialog}) {
        // The templates start both buttons disabled, so an enabled one further down can only have
        // been enabled when the dialog was set up for its item.
        const TDialogTemplate& definition = *FindDialogTemplate(dialog);
        for (const auto& control : definition.controls) {
            if (control.id == kShowPictureButton || control.id == kShowVideoButton) {
                EXPECT_TRUE(control.disabled) << dialog << " " << control.id;
            }
        }
    }
    // Only the exact text "Not yet selected" counts as no file. A lower-case first letter or a
    // trailing space already makes it a file name and enables the button.
    const struct {
        const char* picture;
        const char* video;
        bool pictureEnabled;
        bool videoEnabled;
    } cases[] = {
        {"Not yet selected", "Not yet selected", false, false},
        {"leaf.bmp", "Not yet selected", true, false},
        {"Not yet selected", "", false, true},
        {"not yet selected", "Not yet selected ", true, true},  // exact and case-sensitive
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.picture) + " / " + c.video);
        InfoItem item = Finding("Leaf spots.");
        item.pictureFile = c.picture;
        item.videoFile = c.video;
        for (int dialog : {kInformationDialog, kCostedInformationDialog}) {
            // The caption is left open because the same handler serves both dialogs, which Look
            // and CarryOut title differently.
            platform.ExpectDialog(dialog, std::nullopt, [=](ScriptedDialog& d) {
                EXPECT_EQ(d.Enabled(kShowPictureButton), c.pictureEnabled) << dialog;
                EXPECT_EQ(d.Enabled(kShowVideoButton), c.videoEnabled) << dialog;
                d.Press(IDOK_CONTROL);
            });
        }
        // The item has no cost, so CarryOut puts no question and the two queued dialogs are all
        // that open.
        Look(&item, "Look");
        CarryOut(&item, "Cut Into");
        platform.ExpectScriptDone();
    }
}

TEST_F(Findings, EmptyPictureNameIsLookedForAndNotFound)
{
    InfoItem item = Finding("Leaf spots.");
    item.pictureFile = "";
    platform.ExpectDialog(kInformationDialog, "Look", [](ScriptedDialog& d) {
        d.Press(kShowPictureButton);
        EXPECT_TRUE(d.IsOpen());
        d.Press(IDOK_CONTROL);
    });
    // Queued after the dialog because the button press inside the dialog raises it. The failed
    // search leaves the dialog open, and the finding still counts as done.
    platform.ExpectMessage("Could not find file ", "Error").WithIcon(TIcon::Exclamation).WithButtons(TButtons::Ok);
    Look(&item, "Look");
    platform.ExpectScriptDone();
    EXPECT_EQ(item.done, 1);
}

TEST_F(Findings, TextIsShownWholeUpTo2500CharactersAndDecoded)
{
    // The limit counts characters, not bytes: 2499 letters and a two-byte character take 2501
    // bytes and are shown whole, while 2501 letters lose the last one. Text that is not valid
    // UTF-8 is read as Windows-1252, so byte E9 becomes an accented e and byte 96 an en dash.
    const struct {
        std::string stored;
        std::string shown;
    } cases[] = {
        {std::string(2500, 'x'), std::string(2500, 'x')},
        {std::string(2499, 'x') + "\xc3\xa9", std::string(2499, 'x') + "\xc3\xa9"},  // UTF-8 as it is
        {"Caf\xe9-coloured lesions \x96 sunken.", "Caf\xc3\xa9-coloured lesions \xe2\x80\x93 sunken."},
        {std::string(2501, 'y'), std::string(2500, 'y')},
    };
    for (const auto& c : cases) {
        InfoItem item = Finding(c.stored);
        // Capturing by reference works here because both dialogs run inside this round, while the
        // case is still in scope.
        platform.ExpectDialog(kInformationDialog, std::nullopt, [&](ScriptedDialog& d) {
            EXPECT_EQ(d.Text(kFindingText), c.shown);
            d.Press(IDOK_CONTROL);
        });
        ExpectCostQuestion("4", IDYES_CONTROL);
        platform.ExpectDialog(kCostedInformationDialog, std::nullopt, [&](ScriptedDialog& d) {
            EXPECT_EQ(d.Text(kFindingText), c.shown);
            d.Press(IDOK_CONTROL);
        });
        Look(&item, "Look");
        // Set only now, to match the question queued above; the free display before it needs no
        // cost.
        item.cost = "4";
        CarryOut(&item, "Microscope");
        platform.ExpectScriptDone();
        EXPECT_EQ(item.text, c.stored);  // the scenario keeps its bytes
    }
}

TEST_F(Findings, FindingTextAndCostTakeNoTyping)
{
    InfoItem item = Finding("Thrips damage.", "9");
    ExpectCostQuestion("9", IDYES_CONTROL);
    platform.ExpectDialog(kCostedInformationDialog, std::nullopt, [&](ScriptedDialog& d) {
        for (int view : {kFindingText, kFindingCost}) {
            EXPECT_TRUE(d.Control(view).Definition().readOnlyView) << view;
            const std::string before = d.Text(view);
            // Three letters and four backspaces: if the view took typing, the extra backspace
            // would eat a character of the original text. The final Enter must not close the
            // dialog, which is checked below.
            d.Type(view, "abc\b\b\b\b\r");
            EXPECT_EQ(d.Text(view), before) << view;
        }
        EXPECT_TRUE(d.IsOpen());
        EXPECT_EQ(platform.beeps, 0);
        d.Press(IDOK_CONTROL);
    });
    CarryOut(&item, "Leaves - Microscope");
    platform.ExpectScriptDone();
}

TEST_F(Findings, DialogsAreCentredOnTheScreen)
{
    // Set before any dialog opens, because the expected positions are worked out from this size.
    platform.metrics.screenWidth = 1024;
    platform.metrics.screenHeight = 768;
    auto expectCentred = [](ScriptedDialog& d) {
        const TDialogTemplate& t = d.Dialog().Template();
        // Half of the space left over goes on each side: a template 300 wide would start at (1024
        // - 300) / 2 = 362.
        EXPECT_EQ(d.Dialog().WindowRect(), (TRect{(1024 - t.width) / 2, (768 - t.height) / 2, t.width, t.height}))
            << t.id;
    };
    // The cost brings up the question too, so all three kinds of dialog are measured: the free
    // finding, the question and the costed finding.
    InfoItem item = Finding("Root rot.", "3");
    platform.ExpectDialog(kInformationDialog, std::nullopt, [&](ScriptedDialog& d) {
        expectCentred(d);
        d.Press(IDOK_CONTROL);
    });
    platform.ExpectDialog(kCostConfirmationDialog, std::nullopt, [&](ScriptedDialog& d) {
        expectCentred(d);
        d.Press(IDYES_CONTROL);
    });
    platform.ExpectDialog(kCostedInformationDialog, std::nullopt, [&](ScriptedDialog& d) {
        expectCentred(d);
        d.Press(IDOK_CONTROL);
    });
    Look(&item, "Look");
    CarryOut(&item, "Roots - Microscope");
    platform.ExpectScriptDone();
}

}  // namespace
}  // namespace quil
