// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lab/FungiDialog.h"

#include "resources/DialogIds.h"
#include "resources/HelpFile.h"

namespace quil {

// Steps through the fungus list by index, one record on show at a time. Opening the dialog and
// each accepted move end in ShowCurrent, which sets up the procedure buttons anew for that record.
// Commands other than next, previous and help go on to the base class.
FungiDialog::FungiDialog(TWindow* parent, FungusList& fungi, TraineeSession& session)
    : ProcedureDialog(parent, kFungiDialog, session), fungi_(fungi)
{
}

void FungiDialog::TransferIn()
{
    Control(kPreviousFungusButton)->Enable(false);
    Control(kNextFungusButton)->Enable(Last() > 0);
    ShowCurrent();
}

// The buttons answer for the fungus now shown.
void FungiDialog::ShowCurrent()
{
    FungusRecord& fungus = fungi_.At(index_);
    ClearProcedures();
    AddFinding(kExamineFungusButton, fungus.examine, "Examine Fungus", "Examine Fungus");
    AddFinding(kFungusIdentificationButton, fungus.identification, "Identification", "Identify Fungus");
    AddFinding(kPathogenicityButton, fungus.pathogenicity, "Pathogenicity", "Pathogenicity");
    AddReferral(kFungusResistanceButton, fungus.resistance, kFungicideReferralDialog, "Resistance");
    EnableProcedures();
    // The index counts from 0, the number shown from 1: index 2 reads 3.
    Control(kFungusNumberStatic)->SetText(std::to_string(index_ + 1));
}

bool FungiDialog::HandleCommand(int commandId)
{
    switch (commandId) {
    case kNextFungusButton: Move(1); return true;
    case kPreviousFungusButton: Move(-1); return true;
    case kHelpButton: Platform().ShowHelp(kHelpFile, "Agar Plates"); return true;
    default: return ProcedureDialog::HandleCommand(commandId);
    }
}

void FungiDialog::Move(int step)
{
    const int target = index_ + step;
    // Checked before index_ changes, so a refused step leaves the fungus and buttons as they were.
    // With three fungi Last() is 2, and a step from 2 to 3 is refused.
    if (target < 0 || target > Last()) {
        ShowMessage(this, step > 0 ? "No more fungi" : "This is the first fungus", "Error");
        return;
    }
    index_ = target;
    Control(kPreviousFungusButton)->Enable(index_ > 0);
    Control(kNextFungusButton)->Enable(index_ < Last());
    ShowCurrent();
}

}  // namespace quil
