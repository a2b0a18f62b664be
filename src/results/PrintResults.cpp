#include "results/PrintResults.h"

#include <filesystem>
#include <fstream>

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

}  // namespace

void PrintResults(TWindow* owner, const TraineeSession& session, Printer& printer)
{
    ResultsPrintout printout(kPrintoutTitle);
    // A report not written shows as the file that cannot be opened.
    WriteResultsReport(session, kPrintFile);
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
