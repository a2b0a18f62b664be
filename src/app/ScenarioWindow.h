// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The part of the main window that holds the case (the loaded scenario and
// what the trainee does with it) and the crop type chosen for it.

#include <array>
#include <cstdint>
#include <memory>

#include "graphics/GWindow.h"
#include "scenario/Scenario.h"
#include "session/CaseState.h"

namespace quil {

inline constexpr int kCropTypeCount = 19;

class ScenarioWindow : public TGWindow, public CaseState {
public:
    explicit ScenarioWindow(std::string caption);

    // The Action popup of the current menu bar.
    virtual TMenu* GetActionMenu() = 0;

    std::array<std::int16_t, kCropTypeCount> typeSelection{};
    std::int16_t scenarioLoaded = 0;
    std::int16_t cropType = 0;

protected:
    // The window-state reset of this part: Apples selected, no scenario.
    void ResetScenarioState();
    bool HandleCommand(int commandId) override;
};

}  // namespace quil
