// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lab/ProcedureDialog.h"

#include "field/InformationDisplay.h"
#include "lab/ReferralDialog.h"
#include "resources/DialogTemplates.h"

namespace quil {

// Ties button numbers to parts of a record through two tables, which derived constructors fill.
// TransferIn then enables the buttons from the tables, and HandleCommand looks a command up in
// them to show the finding or open the referral. The tables keep plain pointers into the record's
// optionals as they stood when added, so the record must outlive the dialog, and an optional
// filled or emptied later needs its entry added anew.
ProcedureDialog::ProcedureDialog(TWindow* parent, int templateId, TraineeSession& session)
    : CentredDialog(parent, DialogTemplate(templateId)), session_(session)
{
}

void ProcedureDialog::AddFinding(int button, std::optional<InfoItem>& item, std::string caption,
                                 std::string missingCaption)
{
    // Null stands for an empty optional; enabling and showing test only this pointer.
    findings_.push_back({button, item ? &*item : nullptr, std::move(caption), std::move(missingCaption)});
}

void ProcedureDialog::AddReferral(int button, std::optional<ReferralList>& list, int selectionTemplate,
                                  std::string missingCaption)
{
    referrals_.push_back({button, list ? &*list : nullptr, selectionTemplate, std::move(missingCaption)});
}

void ProcedureDialog::ClearProcedures()
{
    // The controls keep their state, and EnableProcedures passes over buttons no longer listed.
    findings_.clear();
    referrals_.clear();
}

void ProcedureDialog::EnableProcedures()
{
    for (const Finding& finding : findings_)
        Control(finding.button)->Enable(finding.item != nullptr);
    for (const Referral& referral : referrals_)
        Control(referral.button)->Enable(referral.list != nullptr);
}

void ProcedureDialog::TransferIn()
{
    EnableProcedures();
}

bool ProcedureDialog::HandleCommand(int commandId)
{
    // The first match ends the search, so a number in both tables runs as a finding.
    for (const Finding& finding : findings_) {
        if (finding.button == commandId) {
            ShowFinding(finding.item, finding.caption, finding.missingCaption);
            return true;
        }
    }
    for (const Referral& referral : referrals_) {
        if (referral.button == commandId) {
            if (referral.list)
                ReferralDialog(this, referral.selectionTemplate, *referral.list, session_).Execute();
            else
                ReportNoInformation(referral.missingCaption);
            return true;
        }
    }
    return CentredDialog::HandleCommand(commandId);
}

InfoOutcome ProcedureDialog::ShowFinding(InfoItem* item, const std::string& caption,
                                         const std::string& missingCaption)
{
    // The outcome goes back to the caller, as SoilProcedures acts only on a finding that was
    // shown.
    const InfoOutcome outcome = ShowAndCharge(this, session_, item, caption);
    if (outcome == InfoOutcome::NoInformation) {
        ReportNoInformation(missingCaption);
    }
    return outcome;
}

void ProcedureDialog::ReportNoInformation(const std::string& caption)
{
    ShowMessage(this, "No information entered", caption);
}

}  // namespace quil
