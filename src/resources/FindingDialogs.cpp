// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resources/ControlBuilders.h"
#include "resources/DialogIds.h"
#include "resources/DialogTemplates.h"

namespace quil {

using namespace build;

namespace {

// The row under a finding: OK, the two media buttons (enabled by the dialog
// when the finding has a file), Help.
void AddFindingButtons(TDialogTemplate& d, int y)
{
    // y is the top of the row, which the caller sets below its own controls. The buttons are 60
    // wide and start every 68, at 8, 76, 144 and 212, so the row ends at 272, level with the right
    // edge of the finding's text.
    d.controls.push_back(Button(IDOK_CONTROL, "OK", 8, y, 60, 14, true));
    d.controls.push_back(Disabled(Button(kShowPictureButton, "Show Picture", 76, y, 60)));
    d.controls.push_back(Disabled(Button(kShowVideoButton, "Show Video", 144, y, 60)));
    d.controls.push_back(Button(kHelpButton, "Help", 212, y, 60));
}

}  // namespace

void AddFindingDialogs(std::vector<TDialogTemplate>& dialogs)
{
    {
        TDialogTemplate d;
        d.id = kInformationDialog;
        d.caption = "Information";  // replaced by the caller's caption
        d.width = 280;
        d.height = 176;
        d.controls = {View(kFindingText, 8, 8, 264, 140, kFindingTextLength, true)};
        // Has to follow the assignment to d.controls, which replaces the whole list and would drop
        // buttons added earlier.
        AddFindingButtons(d, 154);
        dialogs.push_back(d);
    }
    {
        TDialogTemplate d;
        d.id = kCostedInformationDialog;
        d.caption = "Procedure Result";  // replaced by the caller's caption
        d.width = 280;
        // The cost row takes 18 more than the plain finding dialog needs: the height grows from
        // 176 to 194 and the buttons move from 154 to 172.
        d.height = 194;
        d.controls = {
            View(kFindingText, 8, 8, 264, 140, kFindingTextLength, true),
            Label("Cost of Procedure ($):", 8, 156, 84),
            View(kFindingCost, 96, 154, 36, 12, kCostTextLength),
        };
        AddFindingButtons(d, 172);
        dialogs.push_back(d);
    }
    {
        TDialogTemplate d;
        d.id = kCostConfirmationDialog;
        d.caption = "Cost of Procedure";
        d.width = 150;
        d.height = 78;
        // The amount has a label of its own, numbered so that code can address it. It starts at
        // 54, just after the words before it, which end at 10 + 42 = 52. Yes is the default
        // button, and the answers use IDYES_CONTROL and IDNO_CONTROL instead of the OK and Cancel
        // numbers.
        d.controls = {
            Label("This procedure will incur", 10, 8, 130),
            Label("a cost of  $", 10, 20, 42),
            Label("", 54, 20, 40, 8, kConfirmedCost),
            Label("Do you wish to continue?", 10, 34, 130),
            Button(IDYES_CONTROL, "Yes", 24, 54, 44, 14, true),
            Button(IDNO_CONTROL, "No", 82, 54, 44, 14),
        };
        dialogs.push_back(d);
    }
}

}  // namespace quil
