// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// "Select Printer": the installed printers, one entry per printer and port,
// and last the PDF file.
// Setup and OK set the printer to the chosen entry; Cancel goes back to the
// printer set when the dialog opened.

#include <string>
#include <vector>

#include "platform/Dialog.h"
#include "results/Printer.h"

namespace quil {

struct PrinterEntry {
    TPrinterName printer;
    std::string text;  // what the list shows
};

// The system's printers, then "PDF file".
std::vector<PrinterEntry> PrinterEntries(const std::vector<TInstalledPrinter>& installed);

class PrinterSetupDialog : public TDialog {
public:
    PrinterSetupDialog(TWindow* parent, Printer& printer);

protected:
    void TransferIn() override;
    bool HandleCommand(int commandId) override;
    void Ok() override;
    void Cancel() override;

private:
    void SetToSelection();

    Printer& printer_;
    TPrinterName remembered_;
    std::vector<PrinterEntry> entries_;
};

}  // namespace quil
