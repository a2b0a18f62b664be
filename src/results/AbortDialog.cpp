// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "results/AbortDialog.h"

#include "resources/DialogIds.h"
#include "resources/DialogTemplates.h"

namespace quil {

namespace {

// The template's text is a format with one "%s".
void FormatText(TControl* control, const std::string& argument)
{
    if (!control)
        return;
    std::string text = control->Text();
    // Puts the argument in place of the first "%s" as plain text, so a percent sign in a title is
    // shown as it stands. A text without "%s" is set back unchanged.
    const auto at = text.find("%s");
    if (at != std::string::npos)
        text.replace(at, 2, argument);
    control->SetText(text);
}

}  // namespace

// The flag belongs to the caller and is held by reference, so it has to outlive the dialog. It is
// not cleared here.
AbortDialog::AbortDialog(TWindow* owner, std::string title, TPrinterName printer, bool& userAbort)
    : TDialog(owner, DialogTemplate(kAbortDialog)), title_(std::move(title)), printer_(std::move(printer)), userAbort_(userAbort)
{
    style.systemMenu = false;
}

void AbortDialog::SetupWindow()
{
    // The base call comes first, as the lines after it read and rewrite the texts of the controls.
    TDialog::SetupWindow();
    FormatText(Control(kAbortTitleText), title_);
    FormatText(Control(kAbortDeviceText), printer_.device);
    FormatText(Control(kAbortPortText), printer_.port);
}

bool AbortDialog::HandleCommand(int)
{
    userAbort_ = true;
    return true;
}

}  // namespace quil
