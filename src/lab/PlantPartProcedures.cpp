// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lab/PlantPartProcedures.h"

#include "lab/FungiDialog.h"
#include "resources/DialogIds.h"
#include "resources/ComposedTexts.h"

namespace quil {

// Fills the base class's button table for one collected plant part, then lets the base enable the
// buttons and run them. Agar plates stay outside the table, because they open FungiDialog on a
// list rather than show a finding or run a referral; TransferIn and HandleCommand therefore treat
// that button themselves and pass the rest on. The part is held by reference and the table points
// into it, so it must outlive the dialog.
PlantPartProcedures::PlantPartProcedures(TWindow* parent, const std::string& entry, PlantPart& part,
                                         TraineeSession& session)
    : ProcedureDialog(parent, kPlantProceduresDialog, session), part_(part)
{
    const std::string microscope = Compose(composed::kMicroscope, {entry});
    const std::string chambers = Compose(composed::kHumidityChambers, {entry});
    const std::string nematodes = Compose(composed::kNematodeExtraction, {entry});
    // A plant part's nematodes leave the field's nematode count locked; only
    // the soil's unlock it.
    AddFinding(kMicroscopeButton, part.microscope, microscope, microscope);
    AddFinding(kHumidityChambersButton, part.humidityChambers, chambers, chambers);
    AddFinding(kNematodeExtractionButton, part.nematodeExtraction, nematodes, nematodes);
    AddReferral(kVirusTestingButton, part.viruses, kVirusReferralDialog, "Viruses");
    AddReferral(kBacterialTestsButton, part.bacteria, kBacteriaReferralDialog, "Bacteria");
    AddReferral(kNutrientAnalysisButton, part.nutrients, kNutrientsReferralDialog, "Nutrients");
    AddReferral(kPesticideResidueButton, part.pesticides, kPesticideReferralDialog, "Pesticides");
}

void PlantPartProcedures::TransferIn()
{
    ProcedureDialog::TransferIn();
    // A fungi list that was entered but is empty still enables the button; AgarPlates then answers
    // with the message.
    Control(kAgarPlatesButton)->Enable(part_.fungi.has_value());
}

bool PlantPartProcedures::HandleCommand(int commandId)
{
    if (commandId == kAgarPlatesButton) {
        AgarPlates();
        return true;
    }
    return ProcedureDialog::HandleCommand(commandId);
}

// Opening the plates is free; the procedures on each fungus are not.
void PlantPartProcedures::AgarPlates()
{
    // The optional is tested first, since it may not be dereferenced while empty.
    if (!part_.fungi || part_.fungi->Count() == 0) {
        ShowMessage(this, "No fungi entered", "Show Fungi");
        return;
    }
    FungiDialog(this, *part_.fungi, session_).Execute();
}

}  // namespace quil
