// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The dialog templates by number, and their groups, one file per group;
// DialogTemplates.cpp lists them all.

#include <vector>

#include "platform/DialogTemplate.h"

namespace quil {

// The template of a dialog resource; null when there is none of that number.
const TDialogTemplate* FindDialogTemplate(int id);
// The same for a number the program uses, which always has one.
const TDialogTemplate& DialogTemplate(int id);

void AddStartupDialogs(std::vector<TDialogTemplate>& dialogs);
void AddSelectionDialogs(std::vector<TDialogTemplate>& dialogs);
void AddResultsDialogs(std::vector<TDialogTemplate>& dialogs);
void AddFindingDialogs(std::vector<TDialogTemplate>& dialogs);
void AddDiagnosisDialogs(std::vector<TDialogTemplate>& dialogs);
void AddCollectionDialogs(std::vector<TDialogTemplate>& dialogs);
void AddSolutionDialogs(std::vector<TDialogTemplate>& dialogs);
void AddLabDialogs(std::vector<TDialogTemplate>& dialogs);
void AddPrintingDialogs(std::vector<TDialogTemplate>& dialogs);

}  // namespace quil
