// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "field/CostConfirmationDialog.h"

#include "resources/DialogIds.h"
#include "resources/DialogTemplates.h"

namespace quil {

CostConfirmationDialog::CostConfirmationDialog(TWindow* parent, std::string cost)
    : CentredDialog(parent, DialogTemplate(kCostConfirmationDialog)), cost_(std::move(cost))
{
}

void CostConfirmationDialog::TransferIn()
{
    // The cost arrives as finished text and is shown unchanged.
    Control(kConfirmedCost)->SetText(cost_);
}

bool CostConfirmationDialog::HandleCommand(int commandId)
{
    // Only the two answer buttons end the dialog here. Their control ids are turned into IDYES or
    // IDNO, the results the caller tests for.
    if (commandId != IDYES_CONTROL && commandId != IDNO_CONTROL)
        return CentredDialog::HandleCommand(commandId);
    EndDialog(commandId == IDYES_CONTROL ? IDYES : IDNO);
    return true;
}

}  // namespace quil
