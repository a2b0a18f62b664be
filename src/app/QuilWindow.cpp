// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/QuilWindow.h"

#include "app/SignInDialog.h"
#include "debrief/DiagnosisEntry.h"
#include "field/Collection.h"
#include "debrief/SolutionMenu.h"
#include "field/FieldActions.h"
#include "field/RunningTotalDialog.h"
#include "lab/Laboratory.h"
#include "notepad/OpenNotepad.h"
#include "resources/CommandIds.h"
#include "resources/DialogIds.h"
#include "resources/DialogTemplates.h"
#include "resources/FieldMenus.h"
#include "resources/Menus.h"
#include "results/PrintResults.h"

namespace quil {

// Runs the main window from its menu and start-up to its closing. Construction sets the menu,
// clears the per-case state and fills a table from command id to handler; HandleCommand looks ids
// up there, while DefCommandProc takes the field actions by their id range. The session first
// exists once SetupWindow has run ShowStartup, so the handlers here that dereference it test it
// first. Closing passes through CanClose, and EvDestroyed then ends the message loop.
QuilWindow::QuilWindow() : ScenarioWindow(kMainCaption)
{
    SetMenu(LoadMenuResource(kMainMenu));
    ResetWindowState();
    commands_ = {
        {cmd::Exit, [this] { CloseWindow(); }},
        {cmd::ExitQuillomar, [this] { CloseWindow(); }},
        {cmd::AboutQuillomar, [this] { AboutQuillomar(); }},
        {cmd::Help, [this] { ShowHelpAt("The Contents"); }},
        {cmd::LabHelp, [this] { ShowHelpAt("Lab Menu"); }},
        {cmd::FeedbackHelp, [this] { ShowHelpAt("Solution"); }},
        {cmd::RunningTotals, [this] { RunningTotals(); }},
        {cmd::LoadScenario, [this] { LoadScenario(); }},
        {cmd::AnotherScenario, [this] { ResetToNoScenario(); }},
        {cmd::AboutThisScenario, [this] { ScenarioCredits(); }},
        {cmd::SaveResultsWithName, [this] { SaveResultsWithName(); }},
        {cmd::SaveResultsUnderNumber, [this] {
             if (session)
                 SaveResultsUnderNumber(this, *session, results);
         }},
        {cmd::ExamineSoil, [this] { ExamineSoil(*this); }},
        {cmd::FinalDiagnosis, [this] { EnterFinalDiagnosis(*this); }},
        {cmd::CollectSoil, [this] { CollectSoil(*this); }},
        {cmd::CollectedItems, [this] { ShowCollectedItems(*this); }},
        {cmd::Notepad, [this] { OpenNotepad(*this); }},
        {cmd::ShowSolution, [this] { EnterSolutionMenu(*this); }},
        {cmd::SolutionAndFeedback, [this] { ShowSolutionAndFeedback(*this); }},
        {cmd::OptimalRoute, [this] { ShowOptimalRoute(*this); }},
        {cmd::RecommendedAction, [this] { ShowRecommendedAction(*this); }},
        {cmd::GoLab, [this] { EnterLab(*this); }},
        {cmd::ExitLab, [this] { ExitLab(*this); }},
        {cmd::PrintResults, [this] {
             // Without a printer or a session the command does nothing, yet still counts as
             // handled, since HandleCommand returns true for any id in the table.
             if (printer && session)
                 PrintResults(this, *session, *printer, results.lastFileName);
         }},
        {cmd::SelectPrinter, [this] {
             if (printer)
                 SelectPrinter(this, *printer);
         }},
    };
}

QuilWindow::~QuilWindow()
{
    // Destruction order: printer settings, scenario, session, caption, titles.
    printer.reset();
    // Freed by hand because the scenario, session and caption belong to a base class, whose
    // members would otherwise outlast those declared in this class.
    DestroyScenario(scenario);
    session.reset();
    savedCaption.clear();
    actionMenuTitles = {};
    backdrop_.reset();
}

// Anything that needs the results file name or saved flag must run before this, which clears both.
// The trial case, printer and scenario path are not assigned here.
void QuilWindow::ResetWindowState()
{
    ResetScenarioState();
    diagnosisEntry = {};
    actionMenuTitles = {};
    collectedWindow = nullptr;
    results = {};
    preliminaryEntered = false;
    finalEntered = false;
}

TMenu* QuilWindow::GetActionMenu()
{
    // Null while the window has no menu, so callers must test the result.
    return Menu() ? Menu()->PopupAt(kFieldAction) : nullptr;
}

void QuilWindow::SetupWindow()
{
    ScenarioWindow::SetupWindow();
    ShowStartup();
}

void QuilWindow::ShowStartup()
{
    // A trial still needs a session, as loading and the field commands work on one; only the
    // windows and sign-in are skipped.
    if (!trialCase.empty()) {
        session = std::make_unique<TraineeSession>();
        session->traineeName = "Tutor";
        return;
    }
    const std::string picture = StartupPictureFor(Platform().ScreenMetrics());

    backdrop_ = std::make_unique<BackdropWindow>();
    if (!backdrop_->Create())
        backdrop_.reset();  // the trainee still signs in, without the start-up pictures

    if (backdrop_) {
        // The parent owns the picture window from here on; the pointer kept is only borrowed.
        auto* window = AdoptChild(std::make_unique<StartupPictureWindow>(
            this, Platform().DataDirectory() + "/" + picture));
        window->description = kMainCaption;
        // Loaded is asked first, so a window without its picture is never created; either failure
        // drops it and sign-in goes ahead.
        if (static_cast<StartupPictureWindow*>(window)->Loaded() && window->Create())
            StartTimer(*window, kStartupPictureTimer, kStartupPictureMilliseconds);
        else
            window->Destroy();
        backdrop_->EnableWindow(false);
    }

    session = std::make_unique<TraineeSession>();
    SignInBuffer signIn;
    SignInDialog(this, signIn).Execute();
    session->traineeName = signIn.traineeName;
    session->studentNumber = signIn.studentNumber;

    // The time counts from the end of sign-in. The backdrop is tested again because the dialog
    // handled messages meanwhile and the window may be gone.
    if (backdrop_ && backdrop_->IsCreated())
        StartTimer(*backdrop_, kBackdropTimer, kBackdropMilliseconds);
}

void QuilWindow::StartTimer(TWindow& window, int timerId, int milliseconds)
{
    if (!Platform().SetTimer(window, timerId, milliseconds))
        ShowMessage(this, "Too many clocks or timers!", "Error");
}

// The order matters: answering anything but Yes leaves everything untouched, while a child window
// can still refuse after the results were offered for saving and help was closed.
bool QuilWindow::CanClose()
{
    if (ShowMessage(this, "Do you really want to exit Quillomar?", "Exit", TIcon::Question, TButtons::YesNo) !=
        IDYES)
        return false;
    if (scenarioLoaded && trialCase.empty())
        SaveResultsWithName();
    Platform().QuitHelp(kHelpFile);
    return ChildrenCanClose();
}

void QuilWindow::EvDestroyed()
{
    // The backdrop was made without a parent, so it does not go down with this window.
    if (backdrop_)
        backdrop_->Destroy();
    Platform().Quit(0);
}

bool QuilWindow::HandleCommand(int commandId)
{
    auto found = commands_.find(commandId);
    if (found == commands_.end())
        return false;
    found->second();
    return true;
}

void QuilWindow::DefCommandProc(int commandId)
{
    // Both ends of the range count as field actions; other ids are dropped here.
    if (commandId >= cmd::FirstFieldAction && commandId <= cmd::LastFieldAction)
        PerformFieldAction(*this, commandId);
}

void QuilWindow::SaveResultsWithName()
{
    // The qualifier is needed: the bare name would find this member, which takes no arguments.
    if (session)
        quil::SaveResultsWithName(this, *session, results);
}

void QuilWindow::ResetPrinter()
{
    // Releases the old printer before the new one is built; assignment alone would have both alive
    // for a moment.
    printer.reset();
    printer = std::make_unique<Printer>();
}

void QuilWindow::ShowHelpAt(const char* keyword)
{
    Platform().ShowHelp(kHelpFile, keyword);
}

void QuilWindow::AboutQuillomar()
{
    TDialog(this, DialogTemplate(kAboutDialog)).Execute();
}

void QuilWindow::RunningTotals()
{
    if (session)
        RunningTotalDialog(this, *session).Execute();
}

}  // namespace quil
