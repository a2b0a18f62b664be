// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Collecting plant parts and the soil from the Action menu, and the field's
// collected-items window that lists them.

namespace quil {

class CaseHost;

// "Collect..." of a plant part (commands 592-604).
void CollectPlantPart(CaseHost& host, int command);
// "Collect..." of the soil (command 605).
void CollectSoil(CaseHost& host);
// "&Collected Items" (command 205): opens the window unless it is open.
void ShowCollectedItems(CaseHost& host);
// Closes the window when it is open.
void CloseCollectedItems(CaseHost& host);

}  // namespace quil
