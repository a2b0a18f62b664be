// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/ScenarioTypeDialog.h"

#include "resources/DialogIds.h"
#include "resources/DialogTemplates.h"

namespace quil {

ScenarioTypeDialog::ScenarioTypeDialog(TWindow* parent, std::array<std::int16_t, kCropTypes>& typeSelection)
    : CentredDialog(parent, DialogTemplate(kScenarioTypeDialog)), typeSelection_(typeSelection)
{
}

// The radio buttons in the order they were attached, which is the transfer order.
TControl* ScenarioTypeDialog::ButtonAt(int order)
{
    int seen = 0;
    for (const auto& control : Controls())
        if (control->Kind() == TControlKind::RadioButton && seen++ == order)
            return control.get();
    return nullptr;
}

void ScenarioTypeDialog::TransferIn()
{
    for (int order = 0; order < kCropTypes; ++order)
        ButtonAt(order)->SetCheck(typeSelection_[order] != 0);
}

void ScenarioTypeDialog::TransferOut()
{
    for (int order = 0; order < kCropTypes; ++order)
        typeSelection_[order] = ButtonAt(order)->IsChecked() ? 1 : 0;
}

}  // namespace quil
