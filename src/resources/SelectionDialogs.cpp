// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scenario/CropTypes.h"
#include "resources/ControlBuilders.h"
#include "resources/DialogIds.h"
#include "resources/DialogTemplates.h"

namespace quil {

using namespace build;

namespace {

// Fills two columns of ten radio buttons downwards. Order 13, for example, goes to column 1, row
// 3, at x = 116 and y = 14 + 3 * 13 = 53. There is room for 20 types: a further one would land on
// the first row of the second column again.
TDialogTemplate TypeDialog()
{
    TDialogTemplate d;
    d.id = kScenarioTypeDialog;
    d.caption = "Select Scenario Type";
    d.width = 216;
    d.height = 178;
    constexpr int kRows = 10;
    constexpr int kRowHeight = 13;
    // Transfer order, which is alphabetical with General Crop last.
    std::vector<const CropType*> ordered(kCropTypes);
    // The order of a type is used as an index, so the table has to hold every number from 0 to
    // kCropTypes - 1 once. A gap would leave a null pointer for the next loop to read through.
    for (const auto& type : CropTypeTable())
        ordered[type.order] = &type;
    for (int order = 0; order < kCropTypes; ++order) {
        const int column = order < kRows ? 0 : 1;
        const int row = order % kRows;
        d.controls.push_back(Radio(ordered[order]->id, ordered[order]->label, 16 + column * 100,
                                   14 + row * kRowHeight, 84, order == 0));
        // The first frame comes after the Bananas button, which shares its number.
        if (ordered[order]->id == 188)
            d.controls.push_back(Frame(kTypeFrameLeft, 8, 6, 98, 138));
    }
    d.controls.push_back(Frame(kTypeFrameRight, 108, 6, 100, 138));
    d.controls.push_back(Frame(kTypeFrameButtons, 8, 146, 200, 26));
    d.controls.push_back(Button(IDOK_CONTROL, "OK", 58, 153, 44, 14, true));
    d.controls.push_back(Button(IDCANCEL_CONTROL, "Cancel", 114, 153, 44, 14));
    return d;
}

// The phrase edit and the directory label are made before the list of controls, the label because
// its path flag is set afterwards. It starts without text and has an id by which the current
// directory can be put in.
TDialogTemplate ListDialog()
{
    TDialogTemplate d;
    d.id = kScenarioListDialog;
    d.caption = "Scenario List";
    d.width = 292;
    d.height = 172;
    TControlTemplate phrase = Edit(kSelectedScenarioEdit, 8, 132, 164, 12, 24);
    TControlTemplate directory = Label("", 184, 18, 100, 24, kCurrentDirectoryStatic);
    directory.path = true;
    d.controls = {
        Label("Select the Scenario you wish to load", 8, 8, 164),
        List(kScenarioList, 8, 18, 164, 100),
        Label("Selected Scenario", 8, 122, 164),
        phrase,
        Label("Current Directory:", 184, 8, 100),
        directory,
        Label("Change Directory", 184, 46, 100),
        List(kDirectoryList, 184, 56, 100, 88),
        Button(IDOK_CONTROL, "OK", 130, 150, 46, 14, true),
        Button(IDCANCEL_CONTROL, "Cancel", 184, 150, 46, 14),
        Button(kHelpButton, "Help", 238, 150, 46, 14),
    };
    return d;
}

// The author's view is one line high and takes 40 characters; the acknowledgements have 94 units
// of height and take 1000.
TDialogTemplate CreditsDialog()
{
    TDialogTemplate d;
    d.id = kScenarioCreditsDialog;
    d.caption = "Scenario Credits";
    d.width = 240;
    d.height = 168;
    d.controls = {
        Label("Author", 8, 8, 224),
        View(kAuthorView, 8, 18, 224, 12, 40),
        Label("Acknowledgements", 8, 36, 224),
        View(kAcknowledgementsView, 8, 46, 224, 94, 1000, true),
        Button(IDOK_CONTROL, "OK", 98, 148, 44, 14, true),
    };
    return d;
}

}  // namespace

// Appends the three dialogs in the order type, list, credits.
void AddSelectionDialogs(std::vector<TDialogTemplate>& dialogs)
{
    dialogs.push_back(TypeDialog());
    dialogs.push_back(ListDialog());
    dialogs.push_back(CreditsDialog());
}

}  // namespace quil
