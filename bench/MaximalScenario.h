#pragma once
// The largest scenario the file format holds: every part slot, optional
// record and list present and full, every text at its maximum length.

#include <memory>

#include "scenario/Scenario.h"

namespace quil {

std::unique_ptr<Scenario> MaximalScenario();

}  // namespace quil
