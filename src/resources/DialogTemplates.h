#pragma once
// Groups of dialog templates, one file per group; DialogTemplates.cpp lists
// them all.

#include <vector>

#include "platform/DialogTemplate.h"

namespace quil {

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
