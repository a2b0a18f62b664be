// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the trainee does in the field: looking at plant parts, cutting into
// them, examining the soil, inspecting insects, and the findings that answer
// menu commands.

#include <string>

namespace quil {

class CaseHost;

// The main window's default command procedure for ids 484-631.
void PerformFieldAction(CaseHost& host, int command);
// The quantitative assessments (612-621), the field's costed items.
bool IsCostedFieldCommand(int command);
// The information-item action: the finding that answers a menu command,
// titled by that command's menu text.
void ShowInformationItem(CaseHost& host, int command);
// Look on the soil (command 525).
void ExamineSoil(CaseHost& host);
// The plant part's name: the title of the Action popup that holds the
// command, after its first space (Examine Sett Roots gives Sett Roots).
std::string ActionPartName(CaseHost& host, int command);

}  // namespace quil
