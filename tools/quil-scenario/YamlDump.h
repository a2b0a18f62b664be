// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Writes a scenario as its YAML source. Compiling the result gives back the
// same scenario file.

#include <string>

#include "scenario/Scenario.h"

namespace quil {

std::string DumpScenarioYaml(const Scenario& scenario);

}  // namespace quil
