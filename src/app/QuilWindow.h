// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The main window. It lives as long as the program, owns the session, the
// loaded scenario and the modeless windows, and receives every menu command.

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "app/ScenarioWindow.h"
#include "app/StartupWindows.h"
#include "debrief/DiagnosisDialog.h"
#include "session/TraineeSession.h"
#include "results/Printer.h"
#include "results/SaveResults.h"
#include "resources/HelpFile.h"

namespace quil {

inline constexpr int kActionMenuTitleCount = 50;
inline constexpr const char* kMainCaption = "Quillomar for Crop Protection";

class QuilWindow : public ScenarioWindow, public CaseHost {
public:
    QuilWindow();
    ~QuilWindow() override;

    bool CanClose() override;
    TMenu* GetActionMenu() override;
    TWindow& Window() override { return *this; }
    CaseState& Case() override { return *this; }

    // The window's own fields; the case's are in CaseState.
    std::unique_ptr<Printer> printer;  // none until the solution menu is entered
    std::array<std::string, kActionMenuTitleCount> actionMenuTitles;
    std::string scenarioPath;
    ResultsState results;  // file name entered and the results-saved flag
    std::string trialCase;  // a case named at start: no sign-in, no results saved

    BackdropWindow* Backdrop() const { return backdrop_.get(); }

    // Commands other parts of the program perform on the main window.
    void LoadScenario();
    // The load after the selection dialogs, for a file named at start.
    void LoadScenarioFile(const std::string& path);
    void ResetToNoScenario();
    void ResetPrinter() override;
    void SaveResultsWithName() override;

protected:
    void SetupWindow() override;
    bool HandleCommand(int commandId) override;
    void DefCommandProc(int commandId) override;
    void EvDestroyed() override;

    // The window-state reset: runs in the constructor and on every return to
    // the no-scenario state.
    void ResetWindowState();

private:
    void ShowStartup();
    void StartTimer(TWindow& window, int timerId, int milliseconds);
    void ShowHelpAt(const char* keyword);
    void AboutQuillomar();
    void RunningTotals();
    void ScenarioCredits();
    void BuildFieldMenuBar();
    void RecordActionMenuTitles();
    void PruneMenus();
    void ShowScenarioGraphics();
    void OpenChosenScenario();
    void ShutDownScenarioWindows();

    std::unique_ptr<BackdropWindow> backdrop_;
    std::map<int, std::function<void()>> commands_;
};

}  // namespace quil
