// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The preliminary diagnosis on the way into the laboratory and the final
// diagnosis from the Diagnosis menu: what each dialog shows, what OK and
// Cancel keep, the menu marks, and the texts the results report then prints.

#include <fstream>
#include <sstream>

#include "debrief/DiagnosisDialog.h"
#include "debrief/DiagnosisEntry.h"
#include "resources/CommandIds.h"
#include "results/ResultsReport.h"
#include "scenario/ScenarioFile.h"
#include "support/QuilSession.h"
#include "support/TempFolder.h"

namespace quil {
namespace {

using test::QuilSession;
using test::TempFolder;

// Diagnosis, justification, recommendation.
using Texts = DiagnosisEntryBuffer;

// Three empty texts. As `shown` it means the dialog opens empty; as `typed` it means OK is pressed
// with nothing entered, which is stored as empty texts and not as the initial ones below.
const Texts kNothing{};
const Texts kScab{"Apple scab", "Olive-green spots on the leaves", "Spray a fungicide at green tip"};
const Texts kMildew{"Powdery mildew", "White felt on the shoots", "Prune out infected shoots"};
// What a new session holds.
const Texts kNoPreliminary{"No preliminary diagnosis entered", "No preliminary justification entered",
                           "No preliminary recommendation entered"};
// Worded differently from the preliminary texts, so a check would notice if one diagnosis were
// written over the other.
const Texts kNoFinal{"No final diagnosis entered", "No final justification entered",
                     "No final recommendation entered"};

// Each test begins signed in, with the Orchard scenario loaded and no diagnosis entered. The
// Expect... helpers for dialogs only script what will happen, so they come before the command or
// call that opens the dialog; ExpectPreliminary and ExpectFinal compare the session at once and
// come after it.
class DiagnosisEntry : public QuilSession {
protected:
    void SetUp() override
    {
        StartSignedIn();
        LoadOrchard();
    }

    // Writes a scenario with little more than a phrase and loads it through the menu. Tests call
    // it again for a second scenario, and any dialog that comes up before the type dialog must be
    // scripted before that call. A failed ASSERT leaves only this helper, not the test that called
    // it.
    void LoadOrchard()
    {
        auto s = CreateScenario();
        s->phrase = "Orchard";
        ASSERT_TRUE(WriteScenario(*s, folder.Path("orchard.app")));
        // OK is pressed without choosing a crop, so the type already selected has to be the one
        // that lists .app files.
        platform.ExpectDialog(kScenarioTypeDialog, std::nullopt, [](ScriptedDialog& d) { d.Press(IDOK_CONTROL); });
        platform.ExpectDialog(kScenarioListDialog, std::nullopt,
                              [](ScriptedDialog& d) { d.SelectText(kScenarioList, "Orchard").Press(IDOK_CONTROL); });
        // The scenario has no initial information, so this message comes up where a full sample
        // shows the information dialog.
        platform.ExpectMessage("No information entered.", "Initial Scenario Information");
        Choose(cmd::LoadScenario);
        platform.ExpectScriptDone();
    }

    // The diagnosis dialog under a caption, checked to open with `shown`;
    // the trainee types `typed` into the three edits and presses OK.
    void ExpectEntry(const std::string& caption, const Texts& shown, const Texts& typed)
    {
        // Copies the texts, because the script runs after this helper has returned and references
        // to its parameters would be dangling by then.
        platform.ExpectDialog(kDiagnosisDialog, caption, [=](ScriptedDialog& d) {
            // Comes before the typing, which adds to the edits and does not replace their text.
            // Over "Apple scab", typing " here" gives "Apple scab here".
            ExpectShows(d, shown);
            d.Type(kDiagnosisEdit, typed.diagnosis)
                .Type(kJustificationEdit, typed.justification)
                .Type(kRecommendationEdit, typed.recommendation)
                .Press(IDOK_CONTROL);
        });
    }

    // The dialog opens, the trainee types and then leaves by Cancel or Escape.
    void ExpectCancelled(const std::string& caption, const Texts& shown, bool byEscape = false)
    {
        // Copies its captures for the same reason as ExpectEntry.
        platform.ExpectDialog(kDiagnosisDialog, caption, [=](ScriptedDialog& d) {
            ExpectShows(d, shown);
            // Leaves something to discard; without it, a Cancel that stored the edits could pass
            // unnoticed wherever they open empty.
            d.Type(kDiagnosisEdit, "Not sure");
            if (byEscape)
                d.PressEscape();
            else
                d.Press(IDCANCEL_CONTROL);
        });
    }

    static void ExpectShows(ScriptedDialog& d, const Texts& shown)
    {
        EXPECT_EQ(d.Text(kDiagnosisEdit), shown.diagnosis);
        EXPECT_EQ(d.Text(kJustificationEdit), shown.justification);
        EXPECT_EQ(d.Text(kRecommendationEdit), shown.recommendation);
    }

    void ExpectPreliminary(const Texts& texts) const
    {
        EXPECT_EQ(Session().preliminaryDiagnosis, texts.diagnosis);
        EXPECT_EQ(Session().preliminaryJustification, texts.justification);
        EXPECT_EQ(Session().preliminaryRecommendation, texts.recommendation);
    }

    void ExpectFinal(const Texts& texts) const
    {
        EXPECT_EQ(Session().finalDiagnosis, texts.diagnosis);
        EXPECT_EQ(Session().finalJustification, texts.justification);
        EXPECT_EQ(Session().finalRecommendation, texts.recommendation);
    }

    // Looks the item up at each call, so marks and greying are always the current ones. The
    // command has to be on the menu bar, as the result is dereferenced unchecked.
    const TMenuItem& MenuItem(int command) const { return *MenuBar().FindByCommand(command); }
    // Goes through the window each time, so after a further load it reads the session the window
    // holds then.
    const TraineeSession& Session() const { return *window->session; }

    // Holds orchard.app and, once a test saves its results, ann.qlm.
    TempFolder folder{true};
};

TEST_F(DiagnosisEntry, FinalDiagnosisIsStoredCheckedAndFreesLoadScenario)
{
    // With a scenario loaded and no final diagnosis asked for yet, another cannot be loaded from
    // the menu.
    EXPECT_TRUE(MenuItem(cmd::LoadScenario).greyed);
    ExpectEntry("Final Diagnosis", kNothing, kScab);
    Choose(cmd::FinalDiagnosis);
    ExpectFinal(kScab);
    // The two diagnoses are stored apart: a final one leaves the preliminary texts and their flag
    // alone.
    ExpectPreliminary(kNoPreliminary);
    EXPECT_EQ(window->finalEntered, 1);
    EXPECT_EQ(window->preliminaryEntered, 0);
    EXPECT_TRUE(MenuItem(cmd::FinalDiagnosis).checked);
    EXPECT_FALSE(MenuItem(cmd::LoadScenario).greyed);
    platform.ExpectScriptDone();
}

TEST_F(DiagnosisEntry, CancelledFinalDiagnosisKeepsTheSessionButStillFreesLoadScenario)
{
    // Both ways of leaving run in one session. The first already frees Load Scenario, so the
    // second shows only that it stays free.
    for (bool byEscape : {false, true}) {
        ExpectCancelled("Final Diagnosis", kNothing, byEscape);
        Choose(cmd::FinalDiagnosis);
        ExpectFinal(kNoFinal);
        // Opening the dialog is enough to free Load Scenario, but the flag and the check mark need
        // an OK.
        EXPECT_EQ(window->finalEntered, 0);
        EXPECT_FALSE(MenuItem(cmd::FinalDiagnosis).checked);
        EXPECT_FALSE(MenuItem(cmd::LoadScenario).greyed);
    }
    platform.ExpectScriptDone();
}

TEST_F(DiagnosisEntry, EachFinalDiagnosisOpensEmptyAndALaterOneReplacesTheEarlier)
{
    ExpectEntry("Final Diagnosis", kNothing, kScab);
    Choose(cmd::FinalDiagnosis);
    // Opens empty although the scab texts are stored, so the trainee never edits an earlier final
    // diagnosis but enters a new one.
    ExpectEntry("Final Diagnosis", kNothing, kMildew);
    Choose(cmd::FinalDiagnosis);
    ExpectFinal(kMildew);
    // Cancelling after a confirmed diagnosis takes nothing back: texts, flag and check mark all
    // stay.
    ExpectCancelled("Final Diagnosis", kNothing);
    Choose(cmd::FinalDiagnosis);
    ExpectFinal(kMildew);
    EXPECT_EQ(window->finalEntered, 1);
    EXPECT_TRUE(MenuItem(cmd::FinalDiagnosis).checked);
    // OK with the edits left empty replaces the texts with nothing.
    ExpectEntry("Final Diagnosis", kNothing, kNothing);
    Choose(cmd::FinalDiagnosis);
    ExpectFinal(kNothing);
    platform.ExpectScriptDone();
}

TEST_F(DiagnosisEntry, PreliminaryDiagnosisIsAskedUntilConfirmedAndThenNeverAgain)
{
    ExpectCancelled("Preliminary Diagnosis", kNothing);
    // The result tells whether a preliminary diagnosis is confirmed. Cancel gives false and leaves
    // the flag at 0, so the next call asks again.
    EXPECT_FALSE(EnterPreliminaryDiagnosis(*window));
    EXPECT_EQ(window->preliminaryEntered, 0);
    ExpectPreliminary(kNoPreliminary);

    ExpectEntry("Preliminary Diagnosis", kNothing, kScab);
    EXPECT_TRUE(EnterPreliminaryDiagnosis(*window));
    EXPECT_EQ(window->preliminaryEntered, 1);
    ExpectPreliminary(kScab);
    ExpectFinal(kNoFinal);
    // Unlike the final diagnosis, a preliminary one does not free Load Scenario.
    EXPECT_TRUE(MenuItem(cmd::LoadScenario).greyed);

    // Confirmed once: no dialog (the script would fail on one), still true.
    EXPECT_TRUE(EnterPreliminaryDiagnosis(*window));
    ExpectPreliminary(kScab);
    platform.ExpectScriptDone();
}

TEST_F(DiagnosisEntry, PreliminaryConfirmedEmptyReplacesTheInitialTexts)
{
    // An OK on empty edits counts as confirmed. The initial texts must go as well, or the report
    // would say that nothing was entered.
    ExpectEntry("Preliminary Diagnosis", kNothing, kNothing);
    EXPECT_TRUE(EnterPreliminaryDiagnosis(*window));
    ExpectPreliminary(kNothing);
    platform.ExpectScriptDone();
}

TEST_F(DiagnosisEntry, PreliminaryAfterAFinalDiagnosisOpensWithTheFinalTexts)
{
    ExpectEntry("Final Diagnosis", kNothing, kScab);
    Choose(cmd::FinalDiagnosis);
    // The preliminary dialog starts from the final texts and not from its own initial ones. The
    // trainee adds " here" to the first edit and leaves the other two as shown, so those are
    // stored as they are.
    ExpectEntry("Preliminary Diagnosis", kScab, {" here", "", ""});
    EXPECT_TRUE(EnterPreliminaryDiagnosis(*window));
    ExpectPreliminary({"Apple scab here", kScab.justification, kScab.recommendation});
    // Changing the shown copy must not reach back into the stored final diagnosis.
    ExpectFinal(kScab);
    // The final diagnosis still opens empty after it.
    ExpectEntry("Final Diagnosis", kNothing, kMildew);
    Choose(cmd::FinalDiagnosis);
    // Nor does a later final diagnosis change the preliminary one.
    ExpectPreliminary({"Apple scab here", kScab.justification, kScab.recommendation});
    platform.ExpectScriptDone();
}

TEST_F(DiagnosisEntry, HelpOpensTheKeywordOfTheMode)
{
    // Help leaves the dialog open with nothing decided, so each script still has to end it with
    // Cancel.
    platform.ExpectDialog(kDiagnosisDialog, "Final Diagnosis", [](ScriptedDialog& d) {
        d.Press(kHelpButton);
        EXPECT_TRUE(d.IsOpen());
        d.Press(IDCANCEL_CONTROL);
    });
    platform.ExpectHelp("Final Diagnosis");
    Choose(cmd::FinalDiagnosis);
    platform.ExpectDialog(kDiagnosisDialog, "Preliminary Diagnosis", [](ScriptedDialog& d) {
        d.Press(kHelpButton).Press(IDCANCEL_CONTROL);
    });
    // The keyword in this mode differs from the dialog's caption, whereas for the final diagnosis
    // the two are the same.
    platform.ExpectHelp("Lab Introduction");
    EXPECT_FALSE(EnterPreliminaryDiagnosis(*window));
    platform.ExpectScriptDone();
}

TEST_F(DiagnosisEntry, EditsTakeLineBreaksAndStopAt2500Characters)
{
    const std::string full(kDiagnosisTextLength, 'x');
    platform.ExpectDialog(kDiagnosisDialog, "Final Diagnosis", [&](ScriptedDialog& d) {
        d.Type(kDiagnosisEdit, "Scab").PressEnter(kDiagnosisEdit).Type(kDiagnosisEdit, "or mildew");
        EXPECT_TRUE(d.IsOpen()) << "Enter in a text must not confirm the diagnosis";
        // One character over the limit: the "y" is refused with the first beep.
        d.Type(kJustificationEdit, full + "y");
        // One short of the limit, so the accented letter takes the last place and only the "!" is
        // refused, with the second beep. It counts as one character even where its encoding takes
        // more than one byte.
        d.Type(kRecommendationEdit, std::string(kDiagnosisTextLength - 1, 'z') + "é!");
        d.Press(IDOK_CONTROL);
    });
    Choose(cmd::FinalDiagnosis);
    // The break is kept as CR LF here, unlike in the sign-in fields, which store a blank.
    EXPECT_EQ(Session().finalDiagnosis, "Scab\r\nor mildew");
    EXPECT_EQ(Session().finalJustification, full);
    EXPECT_EQ(Session().finalRecommendation, std::string(kDiagnosisTextLength - 1, 'z') + "é");
    EXPECT_EQ(platform.beeps, 2);
    platform.ExpectScriptDone();
}

TEST_F(DiagnosisEntry, TheResultsReportCarriesBothDiagnoses)
{
    // A zeroed time will do, because none of the checks look at the report's date.
    const std::tm when{};
    const std::string before = ComposeResultsReport(Session(), when);
    EXPECT_NE(before.find("PRELIMINARY DIAGNOSIS: \r\n\r\nNo preliminary diagnosis entered\r\n"), std::string::npos);
    EXPECT_NE(before.find("FINAL RECOMMENDATION:  \r\n\r\nNo final recommendation entered\r\n"), std::string::npos);

    ExpectEntry("Preliminary Diagnosis", kNothing, kScab);
    EnterPreliminaryDiagnosis(*window);
    ExpectEntry("Final Diagnosis", kNothing, kMildew);
    Choose(cmd::FinalDiagnosis);
    const std::string report = ComposeResultsReport(Session(), when);
    // The headings are matched to the last blank: one follows the colon after DIAGNOSIS, two after
    // JUSTIFICATION and RECOMMENDATION. Each text is looked for on its own, so the order of the
    // sections is not checked.
    for (const std::string expected : {
             "PRELIMINARY DIAGNOSIS: \r\n\r\nApple scab\r\n\r\n",
             "PRELIMINARY JUSTIFICATION:  \r\n\r\nOlive-green spots on the leaves\r\n\r\n",
             "PRELIMINARY RECOMMENDATION:  \r\n\r\nSpray a fungicide at green tip\r\n\r\n",
             "FINAL DIAGNOSIS: \r\n\r\nPowdery mildew\r\n\r\n",
             "FINAL JUSTIFICATION:  \r\n\r\nWhite felt on the shoots\r\n\r\n",
             "FINAL RECOMMENDATION:  \r\n\r\nPrune out infected shoots\r\n\r\n",
         })
        EXPECT_NE(report.find(expected), std::string::npos) << expected;
    platform.ExpectScriptDone();
}

// After a final diagnosis the trainee may load a further scenario: the
// results are saved with both diagnoses, and the next scenario starts over.
TEST_F(DiagnosisEntry, LoadingAFurtherScenarioSavesTheDiagnosesAndStartsAfresh)
{
    ExpectEntry("Preliminary Diagnosis", kNothing, kScab);
    EXPECT_TRUE(EnterPreliminaryDiagnosis(*window));
    ExpectEntry("Final Diagnosis", kNothing, kMildew);
    Choose(cmd::FinalDiagnosis);

    // Scripted ahead of LoadOrchard because the results are saved, and their name asked for,
    // before the type dialog opens. The name "ann" becomes ann.qlm.
    platform.ExpectDialog(kResultsNameDialog, "Enter User File Name",
                          [](ScriptedDialog& d) { d.Type(kResultsNameEdit, "ann").Press(IDOK_CONTROL); });
    LoadOrchard();
    std::ostringstream saved;
    // The temporary stream lives until the end of the statement, long enough to be copied. If
    // nothing was saved, `saved` stays empty and both searches below fail.
    saved << std::ifstream(folder.Path("ann.qlm"), std::ios::binary).rdbuf();
    EXPECT_NE(saved.str().find("PRELIMINARY DIAGNOSIS: \r\n\r\nApple scab\r\n"), std::string::npos);
    EXPECT_NE(saved.str().find("FINAL DIAGNOSIS: \r\n\r\nPowdery mildew\r\n"), std::string::npos);

    // Everything the two diagnoses changed is back as after a first load: flags, texts, check mark
    // and the greyed Load Scenario.
    EXPECT_EQ(window->preliminaryEntered, 0);
    EXPECT_EQ(window->finalEntered, 0);
    ExpectPreliminary(kNoPreliminary);
    ExpectFinal(kNoFinal);
    EXPECT_FALSE(MenuItem(cmd::FinalDiagnosis).checked);
    EXPECT_TRUE(MenuItem(cmd::LoadScenario).greyed);
    // Opens empty, so neither the earlier scenario's preliminary texts nor its final ones are
    // carried into the dialog.
    ExpectEntry("Preliminary Diagnosis", kNothing, kScab);
    EXPECT_TRUE(EnterPreliminaryDiagnosis(*window));
    platform.ExpectScriptDone();
}

TEST_F(DiagnosisEntry, AnotherScenarioAsksForThePreliminaryDiagnosisAgain)
{
    ExpectEntry("Preliminary Diagnosis", kNothing, kScab);
    EXPECT_TRUE(EnterPreliminaryDiagnosis(*window));
    // No final diagnosis was entered, so Load Scenario has not been freed that way; this command
    // leads on to the next scenario. No results name is scripted, as none is asked for on this
    // path.
    Send(cmd::AnotherScenario);
    LoadOrchard();
    ExpectPreliminary(kNoPreliminary);
    ExpectEntry("Preliminary Diagnosis", kNothing, kMildew);
    EXPECT_TRUE(EnterPreliminaryDiagnosis(*window));
    ExpectPreliminary(kMildew);
    // The trainee stays signed in: the name is carried over while the diagnosis texts start again.
    EXPECT_EQ(Session().traineeName, "Ann");
    platform.ExpectScriptDone();
}

}  // namespace
}  // namespace quil
