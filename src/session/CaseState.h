// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the features of one case share: the scenario, the trainee's session,
// the counters of the diagnosis and the windows collected around them. The
// main window owns it and hands it to the features through CaseHost, so that
// they never reach into the window's own fields.

#include <memory>
#include <string>

#include "platform/Menu.h"
#include "platform/Window.h"
#include "scenario/Scenario.h"
#include "session/TraineeSession.h"

namespace quil {

class CollectedItemsWindow;

// The three texts of a diagnosis while the trainee writes them.
struct DiagnosisEntryBuffer {
    std::string diagnosis;
    std::string justification;
    std::string recommendation;
};

struct CaseState {
    std::unique_ptr<Scenario> scenario;
    std::unique_ptr<TraineeSession> session;
    DiagnosisEntryBuffer diagnosisEntry;
    CollectedItemsWindow* collectedWindow = nullptr;  // open while set
    TWindow* labWindow = nullptr;                     // the lab bench, open while set
    std::unique_ptr<TMenu> savedFieldMenu;            // the field's menu bar, put aside in the laboratory
    std::string savedCaption;
    bool preliminaryEntered = false;
    bool finalEntered = false;
    bool notepadOpen = false;  // outlives scenarios: the notes are the trainee's own
};

// The main window as the features of a case see it: a window with a menu bar
// to change and children to adopt, the case it holds, and the two things it
// does with results.
class CaseHost {
public:
    virtual TWindow& Window() = 0;
    virtual CaseState& Case() = 0;
    // The Action popup of the current menu bar.
    virtual TMenu* GetActionMenu() = 0;
    virtual void SaveResultsWithName() = 0;
    // A fresh printer set to the system's default one.
    virtual void ResetPrinter() = 0;

protected:
    ~CaseHost() = default;
};

}  // namespace quil
