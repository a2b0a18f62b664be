// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "results/PrintResults.h"

#include <filesystem>
#include <fstream>
#include <optional>

#include "platform/Platform.h"
#include "results/PrinterSetupDialog.h"
#include "results/ResultsPrintout.h"
#include "results/ResultsReport.h"

namespace quil {

namespace {

namespace fs = std::filesystem;

// Characters per line on the printer, in the print font.
int MeasureLineWidth(Printer& printer)
{
    printer.font = ResultsPrintFont();
    auto context = printer.MakeContext();
    if (!context)
        return 0;
    return LineWidthInCharacters(PrintableWidthTwips(*context), context->SelectFont(*printer.font));
}

// Asks where the PDF goes; false when the trainee cancels.
bool ChooseOutputFile(TWindow* owner, Printer& printer, const std::string& resultsName)
{
    const std::string name = (resultsName.empty() ? std::string("results") : resultsName) + ".pdf";
    std::error_code noFolder;
    const fs::path folder = fs::current_path(noFolder);
    const std::optional<std::string> path = Platform().AskSaveFileName(
        owner, kPdfFileCaption, noFolder ? name : (folder / name).string(), {"PDF files", "pdf"});
    if (!path)
        return false;
    printer.SetOutputFile(*path);
    return true;
}

}  // namespace

void PrintResults(TWindow* owner, const TraineeSession& session, Printer& printer, const std::string& resultsName)
{
    if (printer.PrintsToFile() && !ChooseOutputFile(owner, printer, resultsName))
        return;
    ResultsPrintout printout(kPrintoutTitle);
    // When the report cannot be written, an older print file (someone
    // else's, from an earlier run) must not be printed in its place; it is
    // not ours to remove either.
    if (!WriteResultsReport(session, kPrintFile)) {
        ShowMessage(owner, "Failure to Print.  Retry.", "Printer Error");
        return;
    }
    std::error_code ignored;
    fs::permissions(kPrintFile, fs::perms::owner_write, fs::perm_options::add, ignored);

    // A folder of that name would open here but read as nothing.
    std::ifstream in;
    if (fs::is_regular_file(kPrintFile, ignored))
        in.open(kPrintFile, std::ios::binary);
    if (!in.is_open()) {
        ShowMessage(owner, "Failure to Print.  Retry.", "Printer Error");
    } else {
        printout.FillLines(in, MeasureLineWidth(printer));
        in.close();
        printer.Print(owner, printout);
    }

    std::error_code removal;
    fs::remove(kPrintFile, removal);
    if (removal)
        ShowMessage(owner, "Print file could not be deleted.", "Error");
}

void SelectPrinter(TWindow* owner, Printer& printer)
{
    PrinterSetupDialog(owner, printer).Execute();
}

}  // namespace quil
