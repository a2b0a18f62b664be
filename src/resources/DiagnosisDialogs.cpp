// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resources/ControlBuilders.h"
#include "resources/DialogIds.h"
#include "resources/DialogTemplates.h"

namespace quil {

using namespace build;

// Appends one template to the caller's list: the diagnosis dialog, with three multi-line fields of
// equal size and length limit above a row of buttons.
void AddDiagnosisDialogs(std::vector<TDialogTemplate>& dialogs)
{
    TDialogTemplate d;
    d.id = kDiagnosisDialog;
    d.caption = "Preliminary Diagnosis";  // the final diagnosis replaces it
    d.width = 300;
    d.height = 206;
    // Each label sits 10 above its field, and each pair 56 below the one before: 6 and 16, 62 and
    // 72, 118 and 128. The last field ends at 168, clear of the buttons at 182.
    d.controls = {
        Label("Diagnosis", 8, 6, 120),
        Edit(kDiagnosisEdit, 8, 16, 284, 40, kDiagnosisTextLength, true),
        Label("Justification", 8, 62, 120),
        Edit(kJustificationEdit, 8, 72, 284, 40, kDiagnosisTextLength, true),
        Label("Recommendation", 8, 118, 120),
        Edit(kRecommendationEdit, 8, 128, 284, 40, kDiagnosisTextLength, true),
        Button(IDOK_CONTROL, "OK", 46, 182, 60, 14, true),
        Button(IDCANCEL_CONTROL, "Cancel", 120, 182, 60),
        Button(kHelpButton, "Help", 194, 182, 60),
    };
    dialogs.push_back(d);
}

}  // namespace quil
