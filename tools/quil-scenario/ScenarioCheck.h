// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What would go wrong for a trainee working a scenario: texts too long for
// the program, costs it cannot charge, missing pictures and videos, command
// items that no menu reaches, texts the file cannot store.

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "CropMenus.h"
#include "Finding.h"
#include "ScenarioSource.h"
#include "scenario/Scenario.h"

namespace quil {

// Texts that "quil-scenario new" leaves for the tutor to write begin so;
// check and compile refuse them.
inline constexpr std::string_view kPlaceholderStart = "[write: ";

// Commands that some crop's menus offer and that a command item can answer.
bool IsOfferedCommand(int commandId);

// Pictures and videos are looked for in mediaFolder; without one only their
// names are judged. With a crop, what its trainees cannot reach is reported.
std::vector<Finding> CheckScenario(const Scenario& scenario, const std::optional<std::filesystem::path>& mediaFolder,
                                   const CropType* crop);

// The route's steps that cannot be taken, as errors at their lines.
std::vector<Finding> CheckRoute(const ScenarioSource& source, const CropType& crop);

// Why compiling the source would write nothing: every error that check
// reports in it, with their lines. Pictures and videos are looked for in
// mediaFolder, or judged by their names only without one.
// What check finds in a parsed source's scenario and route, each at its
// line in the source: the checks of the scenario, then the route's steps.
std::vector<Finding> CheckSource(const ScenarioSource& source, const std::optional<std::filesystem::path>& mediaFolder,
                                 const CropType* crop);

std::vector<Finding> CompileProblems(const ScenarioSource& source,
                                     const std::optional<std::filesystem::path>& mediaFolder = std::nullopt,
                                     const CropType* crop = nullptr);

}  // namespace quil
