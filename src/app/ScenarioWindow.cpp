// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/ScenarioWindow.h"

#include "resources/CommandIds.h"

namespace quil {

// Holds the crop-type selection and the loaded scenario, resets both to their starting state, and
// closes the window on the Exit command.
ScenarioWindow::ScenarioWindow(std::string caption) : TGWindow(nullptr, std::move(caption)) {}

void ScenarioWindow::ResetScenarioState()
{
    // Exactly one entry is set, matching the type dialog's radio buttons.
    typeSelection.fill(0);
    typeSelection[0] = 1;
    DestroyScenario(scenario);
    scenarioLoaded = 0;
}

bool ScenarioWindow::HandleCommand(int commandId)
{
    if (commandId == cmd::Exit) {
        CloseWindow();
        return true;
    }
    return false;
}

}  // namespace quil
