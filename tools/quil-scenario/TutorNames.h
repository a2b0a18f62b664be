// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A field's path as a tutor reads it: parts by the names of the crop's menu,
// command items by their command and menu text, list entries counted from 1
// ("parts[0].insects[1].examine" is "Leaves > insect 2 > examine").

#include <string>
#include <string_view>
#include <vector>

#include "CropMenus.h"
#include "Finding.h"
#include "scenario/Scenario.h"

namespace quil {

// "1st", "2nd", "23rd".
std::string Ordinal(std::size_t number);

std::string TutorPath(std::string_view path, const Scenario& scenario, const CropType* crop);

// Every finding's path so named; their lines are found from the paths first.
void NameForTutor(std::vector<Finding>& findings, const Scenario& scenario, const CropType* crop);

}  // namespace quil
