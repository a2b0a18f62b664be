// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "field/RunningTotalDialog.h"

#include <string>

#include "resources/DialogIds.h"
#include "resources/DialogTemplates.h"

namespace quil {

// Displays the session's total cost and action count as decimal text. The session is held by
// reference and read only in TransferIn, so it must outlive the dialog.
RunningTotalDialog::RunningTotalDialog(TWindow* parent, const TraineeSession& session)
    : TDialog(parent, DialogTemplate(kRunningTotalDialog)), session_(session)
{
}

void RunningTotalDialog::TransferIn()
{
    Control(kCostStatic)->SetText(std::to_string(session_.totalCost));
    Control(kActionsStatic)->SetText(std::to_string(session_.actionCount));
}

}  // namespace quil
