// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the trainee has collected in the field. The records refer into the
// loaded scenario, which outlives the session that holds them.

#include <cstdint>
#include <string>

#include "scenario/Scenario.h"

namespace quil {

inline constexpr std::uint16_t kCollectedObjectsCapacity = 20;
inline constexpr std::uint16_t kCollectedInsectsCapacity = 250;

struct CollectedObject {
    std::string name;
    PlantPart* plantPart = nullptr;
};

struct CollectedInsect {
    std::string name;
    InsectRecord* insect = nullptr;
    std::int16_t number = 0;  // 1-based position in the list it came from
};

}  // namespace quil
