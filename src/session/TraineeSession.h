// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The record of one trainee working one scenario: who, which file, how many
// actions and what they cost, what was collected, and the diagnosis texts.

#include <cstdint>
#include <memory>
#include <string>

#include "session/Collected.h"
#include "scenario/Scenario.h"

namespace quil {

struct TraineeSession {
    std::int16_t actionCount = 0;
    std::int16_t totalCost = 0;
    std::unique_ptr<BoundedList<CollectedObject>> collectedObjects;
    std::unique_ptr<BoundedList<CollectedInsect>> collectedInsects;
    Scenario* scenario = nullptr;  // not owned: the main window owns it
    std::int16_t soilCollected = 0;
    std::int16_t unsavedChanges = 0;
    std::string scenarioFileName;
    std::int16_t nematodesExtracted = 0;
    std::string traineeName;
    std::string studentNumber;
    std::string preliminaryDiagnosis = "No preliminary diagnosis entered";
    std::string finalDiagnosis = "No final diagnosis entered";
    std::string preliminaryJustification = "No preliminary justification entered";
    std::string finalJustification = "No final justification entered";
    std::string preliminaryRecommendation = "No preliminary recommendation entered";
    std::string finalRecommendation = "No final recommendation entered";
};

// 16-bit wrap without signed overflow.
inline std::int16_t Wrap16(int value)
{
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(static_cast<unsigned>(value)));
}

}  // namespace quil
