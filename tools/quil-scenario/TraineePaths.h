// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What no trainee of a crop can reach: records behind menu items that the
// program never builds, prunes away or never unlocks. The rules are the
// program's own: its crop menus, its pruning and the items that unlock others.

#include <vector>

#include "CropMenus.h"
#include "Finding.h"
#include "scenario/Scenario.h"

namespace quil {

std::vector<Finding> CheckTraineePaths(const Scenario& scenario, const CropType& crop);

}  // namespace quil
