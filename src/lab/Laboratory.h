// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The laboratory mode of the main window: going in from the field, with the
// preliminary diagnosis as the price of entry, and coming back.

#include <memory>

#include "platform/Menu.h"
#include "scenario/Scenario.h"

namespace quil {

class CaseHost;

// The laboratory menu: only what the scenario answers.
std::unique_ptr<TMenu> LabMenuFor(const Scenario& scenario);

// "&Go Lab" (command 201).
void EnterLab(CaseHost& host);
// "Exit Lab" (command 202).
void ExitLab(CaseHost& host);

}  // namespace quil
