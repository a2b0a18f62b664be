// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A scenario loaded from its YAML source, with what was wrong in the source
// and the line of every field, so that later findings can point at them.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "CropMenus.h"
#include "Finding.h"
#include "Route.h"
#include "scenario/Scenario.h"

namespace quil {

struct ScenarioSource {
    std::unique_ptr<Scenario> scenario;
    std::vector<Finding> findings;  // syntax, unknown keys, bad values, lists over capacity
    std::map<std::string, int, std::less<>> lines;
    bool parsed = false;  // false when the YAML itself could not be read: nothing else is worth checking
    const CropType* crop = nullptr;  // from its "crop:" key
    int cropLine = 0;
    RouteSource route;  // from its "route:" key; not stored in the scenario file

    // The line of the field, or of the nearest enclosing one that is written.
    int LineOf(std::string_view path) const;
};

ScenarioSource LoadScenarioSource(std::string_view yaml);

}  // namespace quil
