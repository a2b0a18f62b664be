// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resources/ControlBuilders.h"
#include "resources/DialogIds.h"
#include "resources/DialogTemplates.h"

namespace quil {

using namespace build;

// Appends the dialog that asks for a file name. The limit of 8 given to the edit has to agree with
// the figure in the text above it.
void AddResultsDialogs(std::vector<TDialogTemplate>& dialogs)
{
    TDialogTemplate d;
    d.id = kResultsNameDialog;
    d.caption = "Enter User File Name";
    d.width = 200;
    d.height = 86;
    d.centredOnScreen = true;
    // Made apart from the list of controls, because centred is set on it afterwards.
    TControlTemplate text = Label(
        "Please enter the name that you wish your results for this scenario to be saved under.  A maximum of "
        "8 characters may be entered.",
        10, 8, 180, 32);
    text.centred = true;
    d.controls = {
        text,
        Edit(kResultsNameEdit, 60, 44, 80, 12, 8),
        Button(IDOK_CONTROL, "OK", 80, 64, 40, 14, true),
    };
    dialogs.push_back(d);
}

}  // namespace quil
