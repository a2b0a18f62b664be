// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lab/SoilProcedures.h"

#include "resources/DialogIds.h"
#include "resources/DialogTemplates.h"
#include "resources/ComposedTexts.h"

namespace quil {

// Runs the soil's procedures: examination and referrals through the base class's table, nematode
// extraction through a second dialog that asks for the method. This test of the two methods
// decides whether the extraction button is enabled. ExtractNematodes runs NematodeMethodsDialog,
// takes its result as the chosen button's number and shows that method's finding. The soil record
// is held by reference and must outlive both dialogs.
bool HasNematodeExtraction(const SoilRecord& soil)
{
    return soil.centrifugeFlotation || soil.baermannFunnel;
}

SoilProcedures::SoilProcedures(TWindow* parent, const std::string& entry, SoilRecord& soil,
                               TraineeSession& session)
    : ProcedureDialog(parent, kSoilProceduresDialog, session), entry_(entry), soil_(soil)
{
    AddFinding(kSoilExamineButton, soil.examine, Compose(composed::kSoilExamine, {entry}), "Examine");
    AddReferral(kBaitingButton, soil.baiting, kBaitingReferralDialog, "Baiting");
    AddReferral(kSoilNutrientsButton, soil.nutrients, kNutrientsReferralDialog, "Nutrients");
    AddReferral(kSoilPesticidesButton, soil.pesticides, kPesticideReferralDialog, "Pesticides");
}

void SoilProcedures::TransferIn()
{
    ProcedureDialog::TransferIn();
    // This button is not in the base's table, so the base call leaves it alone.
    Control(kSoilNematodeButton)->Enable(HasNematodeExtraction(soil_));
}

bool SoilProcedures::HandleCommand(int commandId)
{
    if (commandId == kSoilNematodeButton) {
        ExtractNematodes();
        return true;
    }
    return ProcedureDialog::HandleCommand(commandId);
}

void SoilProcedures::ExtractNematodes()
{
    std::optional<InfoItem>* item = nullptr;
    std::string method;
    std::string missingCaption;
    // A result other than the two button numbers leaves through default, before anything is shown
    // or charged.
    switch (NematodeMethodsDialog(this, soil_).Execute()) {
    case kCentrifugeFlotationButton:
        item = &soil_.centrifugeFlotation;
        method = composed::kCentrifugeFlotation;
        missingCaption = composed::kCentrifugeFlotation;
        break;
    case kBaermannFunnelButton:
        item = &soil_.baermannFunnel;
        method = composed::kBaermannFunnel;
        missingCaption = composed::kBaermannFunnelShort;
        break;
    default: return;
    }
    const std::string caption = Compose(composed::kNematodeMethod, {entry_, method});
    // The first star reaches the optional, the second its value; an empty one becomes null. The
    // session flag is set only for a finding that was shown, so a missing one leaves it as it was.
    if (ShowFinding(*item ? &**item : nullptr, caption, missingCaption) == InfoOutcome::Shown)
        session_.nematodesExtracted = 1;
}

NematodeMethodsDialog::NematodeMethodsDialog(TWindow* parent, const SoilRecord& soil)
    : CentredDialog(parent, DialogTemplate(kNematodeMethodsDialog)), soil_(soil)
{
}

void NematodeMethodsDialog::TransferIn()
{
    // With only one method entered, the other button is disabled.
    Control(kCentrifugeFlotationButton)->Enable(soil_.centrifugeFlotation.has_value());
    Control(kBaermannFunnelButton)->Enable(soil_.baermannFunnel.has_value());
}

bool NematodeMethodsDialog::HandleCommand(int commandId)
{
    if (commandId == kCentrifugeFlotationButton || commandId == kBaermannFunnelButton) {
        // The button's number doubles as the dialog's result, which ExtractNematodes switches on.
        EndDialog(commandId);
        return true;
    }
    return CentredDialog::HandleCommand(commandId);
}

}  // namespace quil
