#pragma once
// What would go wrong for a trainee working a scenario: texts too long for
// the program, costs it cannot charge, missing pictures and videos, command
// items that no menu reaches, texts the file cannot store.

#include <filesystem>
#include <optional>
#include <vector>

#include "Finding.h"
#include "scenario/Scenario.h"

namespace quil {

// Commands that some menu offers and that a command item can answer.
bool IsOfferedCommand(int commandId);

// Pictures and videos are looked for in mediaFolder; without one they are
// not looked for.
std::vector<Finding> CheckScenario(const Scenario& scenario, const std::optional<std::filesystem::path>& mediaFolder);

}  // namespace quil
