// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "results/PrinterSetupDialog.h"

#include "base/Utf8.h"
#include "resources/DialogIds.h"
#include "resources/DialogTemplates.h"

namespace quil {

// Offers the installed printers, one entry per port, with the PDF file last, and sets the shared
// Printer to the one picked. The printer changes when Setup or OK is pressed, not as the selection
// moves, and Cancel goes back to the one in use when the dialog was made.
std::vector<PrinterEntry> PrinterEntries(const std::vector<TInstalledPrinter>& installed)
{
    std::vector<PrinterEntry> entries;
    for (const auto& printer : installed)
        for (const auto& port : printer.ports)
            entries.push_back({{printer.device, printer.driver, port},
                               Utf8Truncate(printer.device + " on " + port, kPrinterEntryLength)});
    // Added whatever is installed, so the list is never empty.
    entries.push_back({PdfFilePrinter(), PdfFilePrinter().device});
    return entries;
}

PrinterSetupDialog::PrinterSetupDialog(TWindow* parent, Printer& printer)
    : TDialog(parent, DialogTemplate(kPrinterSetupDialog)), printer_(printer), remembered_(printer.Name())
{
}

void PrinterSetupDialog::TransferIn()
{
    entries_ = PrinterEntries(Platform().InstalledPrinters());
    TControl* list = Control(kPrinterList);
    list->ClearList();
    // Row i of the list must stay entries_[i], as SetToSelection uses the row as an index.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        list->AddString(entries_[i].text);
        if (entries_[i].printer == remembered_)
            list->SetSelection(static_cast<int>(i));
    }
}

bool PrinterSetupDialog::HandleCommand(int commandId)
{
    if (commandId != kPrinterSetupButton)
        return TDialog::HandleCommand(commandId);
    // Comes first so that the setup opened is that of the selected printer's driver.
    SetToSelection();
    printer_.RunSetup(this);
    return true;
}

void PrinterSetupDialog::Ok()
{
    SetToSelection();
    TDialog::Ok();
}

void PrinterSetupDialog::Cancel()
{
    printer_.Set(remembered_);
    TDialog::Cancel();
}

void PrinterSetupDialog::SetToSelection()
{
    const int row = Control(kPrinterList)->Selection();
    // Without a valid row the printer stays as it is.
    if (row >= 0 && row < static_cast<int>(entries_.size()))
        printer_.Set(entries_[static_cast<std::size_t>(row)].printer);
}

}  // namespace quil
