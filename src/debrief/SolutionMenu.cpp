#include "debrief/SolutionMenu.h"

#include "app/QuilWindow.h"
#include "debrief/FeedbackDialog.h"
#include "debrief/FeedbackTexts.h"
#include "field/Collection.h"
#include "resources/CommandIds.h"
#include "resources/Menus.h"

namespace quil {

namespace {

void InstallSolutionMenu(QuilWindow& window)
{
    auto menu = LoadMenuResource(kSolutionMenu);
    if (!FindCommandItem(*window.scenario, cmd::RecommendedActionItem))
        menu->DeleteByCommand(cmd::RecommendedAction);
    if (!FindCommandItem(*window.scenario, cmd::OptimalRouteItem))
        menu->DeleteByCommand(cmd::OptimalRoute);
    window.SetMenu(std::move(menu));
    window.DrawMenuBar();
}

void ShowFeedback(QuilWindow& window, const std::string& caption, std::string text)
{
    FeedbackDialog(&window, caption, std::move(text)).Execute();
}

}  // namespace

void EnterSolutionMenu(QuilWindow& window)
{
    if (!window.finalEntered) {
        ShowMessage(&window, "A final diagnosis has not been entered!", "Solution");
        return;
    }
    if (!window.scenario)
        return;
    window.SaveResultsWithName();
    if (!window.scenario->solutionAvailable) {
        ShowMessage(&window, "Solution and Debriefing Information have not been made available!",
                    "Solution Unavailable");
        return;
    }
    if (ShowMessage(&window, "Enter the solution menu?", "Solution", TIcon::Question, TButtons::YesNo) != IDYES)
        return;
    InstallSolutionMenu(window);
    window.ResetPrinter();
    CloseCollectedItems(window);
}

void ShowSolutionAndFeedback(QuilWindow& window)
{
    if (window.scenario && window.session)
        ShowFeedback(window, "Solution and Feedback", ComposeSolutionFeedback(*window.scenario, *window.session));
}

void ShowOptimalRoute(QuilWindow& window)
{
    if (window.scenario)
        ShowFeedback(window, "Optimal Route", CommandItemTextOrNotice(*window.scenario, cmd::OptimalRouteItem));
}

void ShowRecommendedAction(QuilWindow& window)
{
    if (window.scenario)
        ShowFeedback(window, "Recommended Action",
                     CommandItemTextOrNotice(*window.scenario, cmd::RecommendedActionItem));
}

}  // namespace quil
