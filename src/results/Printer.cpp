// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "results/Printer.h"

#include "platform/Platform.h"
#include "platform/Window.h"
#include "results/AbortDialog.h"
#include "results/ResultsPrintout.h"

namespace quil {

namespace {

// Keeps the driver of the chosen printer loaded and runs a printout through it page by page. Set
// chooses the printer and loads its driver, with errorState negative when that fails, and Print
// then makes a fresh context for each job. During the job lastStatus carries the result of each
// step, a negative one ending the loop, while userAbort_, handed to the abort dialog, is looked at
// before each page.
const char* PrintErrorKind(int status)
{
    switch (status) {
    case kPrintAppAbort: return "cancelled by the program";
    case kPrintUserAbort: return "cancelled by the user";
    case kPrintOutOfDisk: return "out of disk space";
    case kPrintOutOfMemory: return "out of memory";
    default: return "general error";
    }
}

}  // namespace

void Printer::Set(const TPrinterName& printer)
{
    // Two fallbacks in turn: the system's default printer, then the PDF file.
    TPrinterName wanted = printer.device.empty() ? Platform().DefaultPrinter() : printer;
    if (wanted.device.empty())
        wanted = PdfFilePrinter();
    // Returning here keeps the loaded driver with its settings, and a load that failed for the
    // same printer is not tried again.
    if (wanted == name_ && (driver_ || errorState < 0))
        return;
    driver_.reset();
    name_ = wanted;
    driver_ = name_ == PdfFilePrinter() ? Platform().LoadPdfPrintDriver() : Platform().LoadPrintDriver(name_);
    errorState = driver_ ? 0 : -1;
    // Asked for only when no driver was loaded; Print shows it in place of the general error.
    unavailable_ = driver_ ? std::string() : Platform().PrintingUnavailable();
}

void Printer::SetOutputFile(const std::string& path)
{
    if (driver_)
        driver_->SetOutputFile(path);
}

void Printer::RunSetup(TWindow* owner)
{
    if (driver_)
        driver_->RunSetup(owner);
}

std::unique_ptr<TPrintContext> Printer::MakeContext()
{
    return driver_ ? driver_->CreateContext() : nullptr;
}

bool Printer::Print(TWindow* owner, ResultsPrintout& printout)
{
    lastStatus = 0;
    if (errorState < 0) {
        if (!unavailable_.empty())
            ShowMessage(owner, "Failure to Print.  Retry.\n\n" + unavailable_ + ".", "Printer Error");
        else
            ReportError(owner, kPrintGeneralError, printout.title);
        return false;
    }
    // Failures before the job starts are reported too: a print command that
    // silently does nothing looks like one that printed.
    auto context = MakeContext();
    if (!context) {
        ReportError(owner, kPrintGeneralError, printout.title);
        return false;
    }
    // The line width was measured in this font, so the job must draw in it too for the lines to
    // fit.
    if (font)
        context->SelectFont(*font);

    AbortDialog abortDialog(owner, printout.title, name_, userAbort_);
    if (!abortDialog.Create()) {
        ReportError(owner, kPrintGeneralError, printout.title);
        return false;
    }
    // Messages are dispatched during the job, and a disabled owner cannot start another command
    // meanwhile. There must be no return between here and the line that enables it again.
    if (owner)
        owner->EnableWindow(false);
    // Lets the abort dialog take its clicks while the job keeps us busy.
    auto goOn = [this] {
        Platform().DispatchPendingMessages();
        return !userAbort_;
    };

    lastStatus = context->StartDocument(printout.title);
    // Kept apart because the pages overwrite lastStatus: a job that was started must be ended or
    // aborted, one that was not needs neither.
    const bool started = lastStatus >= 0;
    for (int page = 1; lastStatus >= 0 && goOn(); ++page) {
        lastStatus = context->StartPage();
        if (lastStatus >= 0) {
            printout.PrintPage(*context, page);
            lastStatus = context->EndPage();
        }
        // Asked after printing, so even an empty printout starts one page.
        if (!printout.HasNextPage())
            break;
    }
    // Messages are dispatched once more after the last page, so a cancel clicked while it printed
    // still counts.
    const bool cancelled = userAbort_ || (lastStatus >= 0 && !goOn());
    if (started && lastStatus >= 0 && !cancelled)
        lastStatus = context->EndDocument();
    else if (started)
        context->AbortDocument();

    if (owner)
        owner->EnableWindow(true);
    abortDialog.Destroy();
    // Must be read before the context is released on the next line.
    const std::string fileFailure = lastStatus < 0 ? context->FailureReason() : std::string();
    context.reset();

    // A file that could not be written is told as a printer that failed is,
    // with the file and the system's reason.
    if (!fileFailure.empty())
        ShowMessage(owner, "Failure to Print.  Retry.\n\n" + fileFailure + ".", "Printer Error");
    else if (lastStatus < 0)
        ReportError(owner, lastStatus, printout.title);
    const bool printed = lastStatus >= 0 && !cancelled;
    // Left set, it would cancel the next job before its first page.
    userAbort_ = false;
    return printed;
}

void Printer::ReportError(TWindow* owner, int status, const std::string& title) const
{
    ShowMessage(owner, "\"" + title + "\" was not printed: " + PrintErrorKind(status) + ".", "Print Error",
                TIcon::Error);
}

}  // namespace quil
