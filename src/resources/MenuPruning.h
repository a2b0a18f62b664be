// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Which field menu items a scenario keeps: an item goes when the scenario
// holds nothing behind it, a popup when it is left empty. The loading of a
// scenario prunes its menus with these rules, and the scenario toolkit checks
// sources against them.

#include <functional>
#include <memory>
#include <optional>

#include "platform/Menu.h"
#include "scenario/Scenario.h"

namespace quil {

// The crop's Action menu as a freshly loaded scenario has it before pruning:
// the menu resource with the nematode count greyed until a soil nematode
// extraction has been seen in the laboratory.
std::unique_ptr<TMenu> LoadFieldActionMenu(int actionMenu);

// What "Collect..." of a plant part or of the soil leads to in the laboratory.
bool HasLabEntries(const PlantPart& part);
bool HasLabEntries(const SoilRecord& soil);

// An empty insect list offers as little to inspect as a missing one.
bool HasInsects(const std::optional<InsectList>& insects);

// Action menu commands answered by a plant part or the soil rather than by a
// command item.
bool IsPartOrSoilCommand(int command);

// Whether the scenario holds nothing behind an Action menu command.
bool ActionItemIsEmpty(const Scenario& scenario, int command);

// Deletes the items of menu that the test marks.
void PruneItems(TMenu& menu, const std::function<bool(int)>& deleteWhen);

// Prunes the items of every popup of menu, then deletes the popups left empty.
void PrunePopups(TMenu& menu, const std::function<bool(int)>& deleteWhen);

void PruneActionMenu(TMenu& action, const Scenario& scenario);

// The Ask menu keeps what some command item answers; true when it is left empty.
bool PruneAskMenu(TMenu& ask, const Scenario& scenario);

}  // namespace quil
