// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resources/ControlBuilders.h"
#include "resources/DialogIds.h"
#include "resources/DialogTemplates.h"

namespace quil {

using namespace build;

namespace {

// A line of the abort dialog: 120 units wide from 4, which leaves 4 at either side of the dialog's
// 128. The id lets AbortDialog find the line again to fill it in; the fixed word "Printing" gets
// -1.
TControlTemplate Centred(int id, std::string text, int y)
{
    TControlTemplate c = Label(std::move(text), 4, y, 120, 8, id);
    c.centred = true;
    return c;
}

}  // namespace

// Appends both printing templates. Each has a variable of its own, so nothing set for one reaches
// the other.
void AddPrintingDialogs(std::vector<TDialogTemplate>& dialogs)
{
    // The numbered texts are formats that the dialog fills in when it opens.
    TDialogTemplate abort;
    abort.id = kAbortDialog;
    abort.name = "AbortDialog";
    abort.caption = "Print";
    abort.width = 128;
    abort.height = 76;
    abort.centredOnScreen = true;
    abort.controls = {
        Centred(-1, "Printing", 6),
        Centred(kAbortTitleText, "%s", 16),
        Centred(kAbortDeviceText, "on the %s ", 26),
        Centred(kAbortPortText, "connected to %s", 36),
        Button(IDCANCEL_CONTROL, "Cancel", 44, 54, 40, 14, true),
    };
    dialogs.push_back(abort);

    TDialogTemplate setup;
    setup.id = kPrinterSetupDialog;
    setup.name = "PrinterSetup";
    setup.caption = "Select Printer";
    setup.width = 200;
    setup.height = 64;
    // The three buttons share the 200 units evenly: 50 wide at 8, 75 and 142, with gaps of 17 and
    // margins of 8.
    setup.controls = {
        Label("&Printer and port", 8, 6, 120),
        Placed(TControlKind::ComboBox, kPrinterList, {}, 8, 18, 184, 60),
        Button(IDOK_CONTROL, "OK", 8, 42, 50, 14, true),
        Button(IDCANCEL_CONTROL, "Cancel", 75, 42, 50, 14),
        Button(kPrinterSetupButton, "Setup", 142, 42, 50, 14),
    };
    dialogs.push_back(setup);
}

}  // namespace quil
