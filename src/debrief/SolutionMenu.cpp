// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "debrief/SolutionMenu.h"

#include "debrief/FeedbackDialog.h"
#include "debrief/FeedbackTexts.h"
#include "field/Collection.h"
#include "resources/CommandIds.h"
#include "resources/Menus.h"
#include "session/CaseState.h"

namespace quil {

namespace {

// Reads the scenario without a check, so the caller must have made sure there is one.
void InstallSolutionMenu(CaseHost& host)
{
    CaseState& state = host.Case();
    TWindow& window = host.Window();
    auto menu = LoadMenuResource(kSolutionMenu);
    // A command whose item the scenario lacks is removed while the menu is still held here; the
    // move into SetMenu below gives it away.
    if (!FindCommandItem(*state.scenario, cmd::RecommendedActionItem))
        menu->DeleteByCommand(cmd::RecommendedAction);
    if (!FindCommandItem(*state.scenario, cmd::OptimalRouteItem))
        menu->DeleteByCommand(cmd::OptimalRoute);
    window.SetMenu(std::move(menu));
    window.DrawMenuBar();
}

// The dialog is a temporary that lives until Execute returns, that is, until the trainee has
// closed it.
void ShowFeedback(CaseHost& host, const std::string& caption, std::string text)
{
    FeedbackDialog(&host.Window(), caption, std::move(text)).Execute();
}

}  // namespace

// The checks run in a fixed order, and each one that fails leaves the field's menu in place.
void EnterSolutionMenu(CaseHost& host)
{
    CaseState& state = host.Case();
    TWindow& window = host.Window();
    if (!state.finalEntered) {
        ShowMessage(&window, "A final diagnosis has not been entered!", "Solution");
        return;
    }
    if (!state.scenario)
        return;
    // Saving comes before the release check and the question, so the results are saved even when
    // the solution is unavailable or the trainee answers No.
    host.SaveResultsWithName();
    if (!state.scenario->solutionAvailable) {
        ShowMessage(&window, "Solution and Debriefing Information have not been made available!",
                    "Solution Unavailable");
        return;
    }
    if (ShowMessage(&window, "Enter the solution menu?", "Solution", TIcon::Question, TButtons::YesNo) != IDYES)
        return;
    InstallSolutionMenu(host);
    host.ResetPrinter();
    // The collected-items window belongs to the field, so it goes once the field's menu has been
    // replaced.
    CloseCollectedItems(host);
}

// The text is composed at each call, so it reflects the session's totals and the scenario's marks
// at that moment. Without a scenario or a session nothing opens.
void ShowSolutionAndFeedback(CaseHost& host)
{
    CaseState& state = host.Case();
    if (state.scenario && state.session)
        ShowFeedback(host, "Solution and Feedback", ComposeSolutionFeedback(*state.scenario, *state.session));
}

void ShowOptimalRoute(CaseHost& host)
{
    CaseState& state = host.Case();
    if (state.scenario)
        ShowFeedback(host, "Optimal Route", CommandItemTextOrNotice(*state.scenario, cmd::OptimalRouteItem));
}

void ShowRecommendedAction(CaseHost& host)
{
    CaseState& state = host.Case();
    if (state.scenario)
        ShowFeedback(host, "Recommended Action",
                     CommandItemTextOrNotice(*state.scenario, cmd::RecommendedActionItem));
}

}  // namespace quil
