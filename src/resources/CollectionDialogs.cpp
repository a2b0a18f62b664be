// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resources/ControlBuilders.h"
#include "resources/DialogIds.h"
#include "resources/DialogTemplates.h"
#include "resources/ComposedTexts.h"

namespace quil {

using namespace build;

// Appends the templates of three dialogs about collected items and insects to the caller's list,
// leaving what is already in it. Each block fills a template of its own and pushes a copy, so no
// setting carries over from one dialog to the next. Only data is built here; the ids tie the
// controls to the code that runs the dialogs.
void AddCollectionDialogs(std::vector<TDialogTemplate>& dialogs)
{
    {
        TDialogTemplate d;
        d.id = kCollectedItemsDialog;
        d.caption = "Collected Items";
        d.width = 160;
        d.height = 190;
        // Both lists span 8 to 152 of the 160 width, and the 40 wide button at 60 is centred.
        d.controls = {
            Label("Collected Objects", 8, 6, 144),
            TranslatedRows(List(kCollectedObjectsList, 8, 16, 144, 64), composed::kPart),
            Label("Collected Insects", 8, 86, 144),
            TranslatedRows(List(kCollectedInsectsList, 8, 96, 144, 64), composed::kPart),
            Button(kCloseCollectedButton, "Close", 60, 168, 40, 14),
        };
        dialogs.push_back(d);
    }
    {
        TDialogTemplate d;
        d.id = kShowInsectsDialog;
        d.caption = "Show Insects";  // replaced by the caller's collection name
        d.width = 200;
        d.height = 118;
        // Two columns of buttons, 10 to 94 and 106 to 190, leave a margin of 10 on either side of
        // the 200 width. The number is a label apart from its words, with an id by which it can be
        // reached.
        d.controls = {
            Button(kExamineInsectButton, "Examine Insect", 10, 10, 84),
            Button(kCollectInsectButton, "Collect Insect ", 106, 10, 84),
            Button(kSampleInsectButton, "Sample Insect", 10, 30, 84),
            Button(kNextInsectButton, "Next Insect  >>", 106, 30, 84),
            Button(kPreviousInsectButton, "<<  Previous Insect", 106, 50, 84),
            Label("Insect Number ", 10, 54, 56),
            Label("1", 68, 54, 24, 8, kInsectNumberStatic),
            Button(IDOK_CONTROL, "OK", 40, 94, 50, 14, true),
            Button(kHelpButton, "Help", 110, 94, 50, 14),
        };
        dialogs.push_back(d);
    }
    {
        TDialogTemplate d;
        d.id = kItemCollectedDialog;
        d.caption = "Item Collected";  // replaced by the collected insect's row text
        d.width = 120;
        d.height = 56;
        d.controls = {
            Label("Item Collected", 10, 12, 100),
            Button(IDOK_CONTROL, "OK", 40, 32, 40, 14, true),
        };
        dialogs.push_back(d);
    }
}

}  // namespace quil
