// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The largest scenario the file format holds: every part slot, optional
// record and list present and full, every text at its maximum length.

#include <cstddef>
#include <memory>
#include <string>

#include "scenario/Scenario.h"

namespace quil {

std::unique_ptr<Scenario> MaximalScenario();

// A file of the format of about the given size that no scenario can be
// written as: the maximal parts, then far more full command items than the
// list holds, which the reader must read and drop.
std::string OverfullScenarioBytes(std::size_t size);

}  // namespace quil
