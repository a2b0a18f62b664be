// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Printing the results from the solution menu: the printout's lines and
// pages, the abort dialog and a cancel, the errors, the print file, and the
// choice of printer.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <sstream>

#include "resources/CommandIds.h"
#include "results/AbortDialog.h"
#include "results/PrintResults.h"
#include "results/ResultsPrintout.h"
#include "results/ResultsReport.h"
#include "scenario/ScenarioFile.h"
#include "support/FileSizeLimit.h"
#include "support/QuilSession.h"
#include "support/TempFolder.h"

namespace quil {
namespace {

namespace fs = std::filesystem;
using test::FileSizeLimit;
using test::QuilSession;
using test::TempFolder;

// Test names from the cases' own names.
const auto CaseName = [](const auto& info) {
    // The copy is needed because the case itself is const.
    std::string name = info.param.name;
    // GoogleTest accepts only letters, digits and underscores in a test name, so "no abort dialog"
    // becomes no_abort_dialog. Names that differ only in punctuation would end up equal, and the
    // suite would then refuse to register.
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    return name;
};

// The first two entries differ only in the port, so a comparison with kLaser also fails when the
// right printer is set on the wrong port.
const TPrinterName kLaser{"Laser", "HPPCL", "LPT1:"};
const TPrinterName kLaserToFile{"Laser", "HPPCL", "FILE:"};
const TPrinterName kInkjet{"Inkjet", "EPSON", "COM1:"};

// Page breaks and positions are dropped here; tests that need them read job.pages directly.
std::vector<std::string> PrintedLines(const ScriptedPlatform::PrintJob& job)
{
    std::vector<std::string> lines;
    for (const auto& page : job.pages)
        for (const auto& text : page)
            lines.push_back(text.text);
    return lines;
}

// Binary mode keeps CR LF pairs as they are on disk, so the result can be compared byte for byte.
std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Gives one more piece than there are line ends: "a\r\nb\r\n" becomes "a", "b" and "", and an
// empty text becomes one empty line. The printout treats the end of the report the same way, so
// both lists can be compared directly.
std::vector<std::string> SplitCrLf(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    lines.push_back(text.substr(start));
    return lines;
}

// Starts a signed-in session with two printers on three ports. The window has no printer until
// EnterSolutionMenu has run, so a test that needs other printers or a failing driver sets them on
// the platform before calling it.
class Printing : public QuilSession {
protected:
    void SetUp() override
    {
        // The order matters: the selection dialog lists one row per port in this order, so row 0
        // is the Laser on LPT1:, row 1 the Laser on FILE: and row 2 the Inkjet. Tests select by
        // these numbers.
        platform.printers = {{"Laser", "HPPCL", {"LPT1:", "FILE:"}}, {"Inkjet", "EPSON", {"COM1:"}}};
        platform.defaultPrinter = kLaser;
        StartSignedIn();
    }

    // Takes the real path through the menus: loads a scenario, marks the final answer as entered
    // and names the results. Dialogs and messages are scripted before the command that raises
    // them, in the order in which they appear.
    void EnterSolutionMenu(const std::string& resultsName = "ann")
    {
        auto scenario = CreateScenario();
        scenario->phrase = "Scab";
        ASSERT_TRUE(WriteScenario(*scenario, folder.Path("scab.app")));
        platform.ExpectDialog(kScenarioTypeDialog, std::nullopt, [](ScriptedDialog& d) { d.Press(IDOK_CONTROL); });
        platform.ExpectDialog(kScenarioListDialog, std::nullopt,
                              [](ScriptedDialog& d) { d.SelectText(kScenarioList, "Scab").Press(IDOK_CONTROL); });
        platform.ExpectMessage("No information entered.", "Initial Scenario Information");
        Choose(cmd::LoadScenario);
        // Set directly on the window, which spares the test the screens that would normally lead
        // up to the solution.
        window->finalEntered = 1;
        window->session->traineeName = "Ann";
        // The name is captured by value, so the action doesn't depend on the caller's string.
        platform.ExpectDialog(kResultsNameDialog, std::nullopt,
                              [=](ScriptedDialog& d) { d.Type(kResultsNameEdit, resultsName).Press(IDOK_CONTROL); });
        platform.ExpectMessage("Enter the solution menu?", "Solution", IDYES);
        Choose(cmd::ShowSolution);
        // Checked here so that a step left over from the way in shows up at once and isn't
        // mistaken for part of the caller's own script.
        platform.ExpectScriptDone();
    }

    // Only the reason varies: "out of memory" gives "Quillomar File" was not printed: out of
    // memory.
    void ExpectPrintError(const std::string& kind)
    {
        platform.ExpectMessage("\"Quillomar File\" was not printed: " + kind + ".", "Print Error")
            .WithIcon(TIcon::Error)
            .WithButtons(TButtons::Ok);
    }

    void ExpectSelectPrinter(const DialogActions& actions)
    {
        platform.ExpectDialog(kPrinterSetupDialog, "Select Printer", actions);
    }

    // The report follows the heading and the blank line, dated on its first line.
    void ExpectReportPrinted(const ScriptedPlatform::PrintJob& job)
    {
        // A zeroed time is enough, because the dated first line is compared by length only; the
        // remaining lines don't depend on the moment of printing.
        std::tm now{};
        const auto report = SplitCrLf(ComposeResultsReport(*window->session, now));
        const auto printed = PrintedLines(job);
        // Two more for the heading and the blank line. This has to stop the check on a mismatch,
        // since the indexes and iterators below rely on the sizes.
        ASSERT_EQ(printed.size(), report.size() + 2);
        EXPECT_EQ(printed[0], "QUILLOMAR RESULTS");
        EXPECT_EQ(printed[1], "  ");
        EXPECT_EQ(printed[2].size(), report[0].size());
        // Skips three printed lines (heading, blank, dated line) against one report line (the
        // dated one).
        EXPECT_EQ(std::vector<std::string>(printed.begin() + 3, printed.end()),
                  std::vector<std::string>(report.begin() + 1, report.end()));
    }

    TempFolder folder{true};
};

// Looks at the job from both sides: the pendingMessages hook records what exists while it runs,
// and the checks after Choose cover what was printed and what is left.
TEST_F(Printing, PrintsTheReportUnderTheHeadingAndLeavesNoPrintFile)
{
    EnterSolutionMenu();
    ASSERT_NE(window->printer, nullptr);
    EXPECT_EQ(window->printer->Name(), kLaser);
    // A typed line break prints as it is saved: one line end, no stray CR.
    window->session->finalDiagnosis = "Scab\r\nor mildew";
    // Starts true and turns false at the first dispatch that finds the window disabled. If the
    // hook never ran it would stay true and fail the check at the end.
    bool enabledWhilePrinting = true;
    std::vector<std::string> abortTexts;
    // Called from within the print command, which makes it the one place where the print file and
    // the abort dialog can be seen. The texts are copied on the first call that finds the dialog,
    // because it is gone when Choose returns.
    platform.pendingMessages = [&] {
        enabledWhilePrinting = enabledWhilePrinting && window->IsEnabled();
        EXPECT_TRUE(fs::exists(kPrintFile));
        if (auto* dialog = FindWindow<AbortDialog>(); dialog && abortTexts.empty())
            abortTexts = {dialog->Caption(), dialog->Control(kAbortTitleText)->Text(),
                          dialog->Control(kAbortDeviceText)->Text(), dialog->Control(kAbortPortText)->Text()};
    };
    Choose(cmd::PrintResults);

    ASSERT_EQ(platform.printJobs.size(), 1u);
    const auto& job = platform.printJobs[0];
    EXPECT_EQ(job.title, "Quillomar File");
    EXPECT_EQ(job.printer, kLaser);
    EXPECT_TRUE(job.ended);
    EXPECT_FALSE(job.aborted);
    // Without this the loop below would pass on a job that set no font at all.
    ASSERT_FALSE(job.fonts.empty());
    for (const auto& font : job.fonts) {
        // 240 twips are 12 points, at 20 twips to the point.
        EXPECT_EQ(font.heightTwips, 240);
        EXPECT_EQ(font.weight, 400);
        EXPECT_EQ(font.family, TFontFamily::Roman);
        EXPECT_EQ(font.face, "Roman");
    }

    ExpectReportPrinted(job);
    // A printer on a real port has no output file; compare the PDF test below, where the job
    // carries the chosen path.
    EXPECT_TRUE(job.outputFile.empty());

    // 8 inches at 300 dpi: margin 640 twips, lines 240 twips apart below two lines' offset.
    ASSERT_EQ(job.pages.size(), 1u);
    // The margin is an eighteenth of the width: 11520 / 18 = 640. Heights run downwards as
    // negative numbers, so the heading is at -480, the blank line at -720 and the first report
    // line at -960.
    for (std::size_t i = 0; i < job.pages[0].size(); ++i) {
        EXPECT_EQ(job.pages[0][i].x, 640);
        EXPECT_EQ(job.pages[0][i].y, -480 - 240 * static_cast<int>(i));
    }

    EXPECT_FALSE(enabledWhilePrinting);
    EXPECT_TRUE(window->IsEnabled());
    // The blank after the printer's name is part of the expected text.
    EXPECT_EQ(abortTexts, (std::vector<std::string>{"Print", "Quillomar File", "on the Laser ", "connected to LPT1:"}));
    EXPECT_EQ(FindWindow<AbortDialog>(), nullptr);
    EXPECT_FALSE(fs::exists(kPrintFile));
    platform.ExpectScriptDone();
}

// Prints once undisturbed to learn the number of pages, then repeats the job with a cancel at the
// first, the second and the last dispatch. No message is scripted, since a cancel made by the user
// is not reported as an error.
TEST_F(Printing, CancelInThePrintDialogDiscardsTheJobSilently)
{
    EnterSolutionMenu();
    platform.printVerticalResolution = 300;  // four lines a page
    int dispatches = 0;
    platform.pendingMessages = [&] { ++dispatches; };
    Choose(cmd::PrintResults);
    const std::size_t pages = platform.printJobs.back().pages.size();
    // With more than two pages there are at least four dispatches, so the three cancel points
    // below are distinct and the second falls between two pages.
    ASSERT_GT(pages, 2u);
    // One dispatch before each page and one before the document ends.
    ASSERT_EQ(dispatches, static_cast<int>(pages) + 1);

    // Cancelling at dispatch 1 leaves no page, at 2 one page. At the last one every page is
    // already out, yet the document must still be aborted instead of ended.
    for (int cancelAt : {1, 2, dispatches}) {
        SCOPED_TRACE(cancelAt);
        int count = 0;
        platform.pendingMessages = [&] {
            // Counting starts at 1, like cancelAt. The dialog is used without a null check, so it
            // has to be open at this dispatch.
            if (++count == cancelAt)
                FindWindow<AbortDialog>()->EvCommand(IDCANCEL);
        };
        Choose(cmd::PrintResults);
        // Jobs pile up on the platform from one round to the next, so the latest is the one to
        // look at.
        const auto& job = platform.printJobs.back();
        EXPECT_TRUE(job.aborted);
        EXPECT_FALSE(job.ended);
        // The dispatch comes before its page, hence one page fewer than the number of dispatches.
        // For three pages, a cancel at dispatch 4 leaves min(3, 3) = 3.
        EXPECT_EQ(job.pages.size(), std::min(pages, static_cast<std::size_t>(cancelAt - 1)));
        EXPECT_EQ(count, cancelAt) << "nothing is printed or dispatched after the cancel";
        EXPECT_TRUE(window->IsEnabled());
        EXPECT_EQ(FindWindow<AbortDialog>(), nullptr);
        EXPECT_FALSE(fs::exists(kPrintFile));
        platform.ExpectScriptDone();
    }
    // The cancel does not outlive its job.
    platform.pendingMessages = nullptr;
    Choose(cmd::PrintResults);
    EXPECT_TRUE(platform.printJobs.back().ended);
}

// One way for printing to fail, with the reason shown to the user and the state in which the job
// is left. CaseName builds the test's name from the name field.
struct FailureCase {
    const char* name;
    // Run before the solution menu is entered, so it must not block the dialogs on the way there.
    std::function<void(ScriptedPlatform&)> arrange;
    const char* kind;
    std::size_t jobs;   // documents begun
    // This and the two fields below are compared only when a document was begun; with jobs at 0
    // they have no effect.
    bool ended;
    bool aborted;
    std::size_t pages;  // printed before the job stopped
};

// Ordered by how far the job gets. A refused document is neither ended nor aborted, a failure
// within a page aborts it, and a failure reported by the final call leaves it ended.
const FailureCase kFailureCases[] = {
    {"driver does not load", [](ScriptedPlatform& p) { p.refuseDriver = [](const TPrinterName&) { return true; }; },
     "general error", 0, false, false, 0},
    {"no device context", [](ScriptedPlatform& p) { p.refuseContext = true; }, "general error", 0, false, false, 0},
    {"no abort dialog", [](ScriptedPlatform& p) { p.refuseWindow = [](const TWindow& w) {
         // Refuses this one kind of window; the other dialogs needed to reach the solution menu
         // still open.
         return dynamic_cast<const AbortDialog*>(&w) != nullptr; }; },
     "general error", 0, false, false, 0},
    {"document refused",
     [](ScriptedPlatform& p) {
         // Here 1 stands for success, and the error code is returned for the named call alone.
         p.printStatus = [](const std::string& call, int) { return call == "StartDocument" ? kPrintOutOfMemory : 1; };
     },
     "out of memory", 1, false, false, 0},
    {"disk full on the second page",
     [](ScriptedPlatform& p) {
         // Short pages make the report run onto a second page, without which the failure below
         // would never occur.
         p.printVerticalResolution = 300;
         // Pages are numbered from 1. The page whose end fails still counts as printed, so the
         // case expects 2 pages.
         p.printStatus = [](const std::string& call, int page) {
             return call == "EndPage" && page == 2 ? kPrintOutOfDisk : 1;
         };
     },
     "out of disk space", 1, false, true, 2},
    {"cancelled in the system's queue",
     [](ScriptedPlatform& p) {
         // Unlike a cancel in the abort dialog, this one comes back as a status from the print
         // system and is therefore reported with a message.
         p.printStatus = [](const std::string& call, int) { return call == "EndDocument" ? kPrintUserAbort : 1; };
     },
     "cancelled by the user", 1, true, false, 1},
};

// Printing already brings the test base class, so only the parameter interface is added;
// TestWithParam would bring in a second one.
class PrintFailure : public Printing, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(PrintFailure, IsReportedOnceAndTheFileIsStillRemoved)
{
    const FailureCase& c = GetParam();
    // Comes before the menu is entered, which must succeed even when the driver won't load. The
    // failure is to show up on printing, not earlier.
    c.arrange(platform);
    EnterSolutionMenu();
    // Scripted a single time: a second message for the same failure would find no step waiting for
    // it.
    ExpectPrintError(c.kind);
    Choose(cmd::PrintResults);
    ASSERT_EQ(platform.printJobs.size(), c.jobs);
    // Without a job the list is empty and index 0 would be out of range.
    if (c.jobs) {
        EXPECT_EQ(platform.printJobs[0].ended, c.ended);
        EXPECT_EQ(platform.printJobs[0].aborted, c.aborted);
        EXPECT_EQ(platform.printJobs[0].pages.size(), c.pages) << "nothing is printed after an error";
    }
    EXPECT_TRUE(window->IsEnabled());
    EXPECT_EQ(FindWindow<AbortDialog>(), nullptr);
    EXPECT_FALSE(fs::exists(kPrintFile));
    platform.ExpectScriptDone();
}

INSTANTIATE_TEST_SUITE_P(Cases, PrintFailure, ::testing::ValuesIn(kFailureCases), CaseName);

// The report has to be written in full before anything is printed. Two obstacles are tried: a
// write that runs out of room, and a folder in the print file's place.
TEST_F(Printing, AReportThatCannotBeWrittenPrintsNothingNotEvenAnOlderPrintFile)
{
    EnterSolutionMenu();
    // Left behind by someone else's run; the full disk keeps this report out.
    TempFolder::WriteFile(kPrintFile, "NAME:  Somebody Else\r\n");
    platform.ExpectMessage("Failure to Print.  Retry.", "Printer Error").WithIcon(TIcon::Exclamation);
    {
        // The old print file is in place before the limit starts. The limit ends with the inner
        // block, so the later steps can write normally.
        FileSizeLimit limit(16);
        Choose(cmd::PrintResults);
    }
    EXPECT_TRUE(platform.printJobs.empty());
    EXPECT_EQ(ReadAll(kPrintFile), "NAME:  Somebody Else\r\n") << "not ours to remove";
    platform.ExpectScriptDone();

    // A folder of that name cannot be replaced either.
    fs::remove(kPrintFile);
    // The folder is left empty so that fs::remove can take it away again below.
    fs::create_directory(kPrintFile);
    platform.ExpectMessage("Failure to Print.  Retry.", "Printer Error");
    Choose(cmd::PrintResults);
    EXPECT_TRUE(platform.printJobs.empty());
    EXPECT_TRUE(fs::is_directory(kPrintFile));
    fs::remove(kPrintFile);
    // Looks for half-written files from both attempts: apart from the scenario, whatever remains
    // in the folder must have the extension .qlm.
    for (const auto& entry : fs::directory_iterator(folder.Folder()))
        EXPECT_EQ(entry.path().extension(), entry.path().filename() == "scab.app" ? ".app" : ".qlm")
            << "left behind: " << entry.path();
    platform.ExpectScriptDone();
}

// Failing to delete the print file is reported apart from the print errors, and the job itself
// still counts as ended.
TEST_F(Printing, APrintFileTakenOverWhileTheJobRunsIsNamed)
{
    EnterSolutionMenu();
    platform.pendingMessages = [] {
        // True only until the swap is made; later dispatches find a folder here and leave it
        // alone.
        if (fs::is_regular_file(kPrintFile)) {
            fs::remove(kPrintFile);
            fs::create_directory(kPrintFile);
            // The content matters: an empty folder could be removed like a file, and the expected
            // message would not appear.
            TempFolder::WriteFile(fs::path(kPrintFile) / "kept", "x");
        }
    };
    platform.ExpectMessage("Print file could not be deleted.", "Error").WithIcon(TIcon::Exclamation);
    Choose(cmd::PrintResults);
    ASSERT_EQ(platform.printJobs.size(), 1u);
    EXPECT_TRUE(platform.printJobs[0].ended);
    platform.ExpectScriptDone();
}

// Rows are printer and port pairs, with the PDF file last. The second half opens the dialog again
// to see that it starts on the current printer and that OK alone doesn't open the driver's setup.
TEST_F(Printing, SelectPrinterListsEveryPortAndOkSetsTheChoice)
{
    EnterSolutionMenu();
    ExpectSelectPrinter([](ScriptedDialog& d) {
        EXPECT_EQ(d.Rows(kPrinterList),
                  (std::vector<std::string>{"Laser on LPT1:", "Laser on FILE:", "Inkjet on COM1:", "PDF file"}));
        // Row 0 is kLaser, the default printer taken on entering the menu.
        EXPECT_EQ(d.Control(kPrinterList).Selection(), 0);
        d.Select(kPrinterList, 2).Press(IDOK_CONTROL);
    });
    Choose(cmd::SelectPrinter);
    EXPECT_EQ(window->printer->Name(), kInkjet);
    Choose(cmd::PrintResults);
    ASSERT_EQ(platform.printJobs.size(), 1u);
    EXPECT_EQ(platform.printJobs[0].printer, kInkjet);

    // The list shows the printer now set; the same entry again changes nothing.
    ExpectSelectPrinter([](ScriptedDialog& d) {
        EXPECT_EQ(d.Control(kPrinterList).Selection(), 2);
        d.Press(IDOK_CONTROL);
    });
    Choose(cmd::SelectPrinter);
    EXPECT_EQ(window->printer->Name(), kInkjet);
    EXPECT_TRUE(platform.printerSetups.empty());
    platform.ExpectScriptDone();
}

// The settings made in the driver's setup belong to the loaded driver: the
// same printer chosen again keeps both.
TEST_F(Printing, TheSamePrinterChosenAgainKeepsItsDriverAndSettings)
{
    EnterSolutionMenu();
    ExpectSelectPrinter(
        [](ScriptedDialog& d) { d.Select(kPrinterList, 2).Press(kPrinterSetupButton).Press(IDOK_CONTROL); });
    Choose(cmd::SelectPrinter);
    // Exactly one setup, for the printer selected in the list, although it was not yet the one in
    // use when the button was pressed.
    EXPECT_EQ(platform.printerSetups, (std::vector<TPrinterName>{kInkjet}));
    // Taken after the Inkjet was chosen, so its own loading is already counted and any further
    // load shows as a difference.
    const int loads = platform.driverLoads;
    ExpectSelectPrinter([](ScriptedDialog& d) {
        EXPECT_EQ(d.Control(kPrinterList).Selection(), 2);
        d.Select(kPrinterList, 2).Press(IDOK_CONTROL);
    });
    Choose(cmd::SelectPrinter);
    EXPECT_EQ(platform.driverLoads, loads) << "the driver is not loaded again";
    Choose(cmd::PrintResults);
    ASSERT_EQ(platform.printJobs.size(), 1u);
    EXPECT_EQ(platform.printJobs[0].printer, kInkjet);
    EXPECT_EQ(platform.printJobs[0].driverSetups, 1) << "printed with the settings made in the setup";
    platform.ExpectScriptDone();
}

// Setup runs on the selected row before OK is pressed, so a cancel has something to undo. Row 1
// has the same name and driver as the default and differs in the port alone.
TEST_F(Printing, CancelAfterSetupGoesBackToThePrinterSetBefore)
{
    EnterSolutionMenu();
    ExpectSelectPrinter([](ScriptedDialog& d) {
        d.Select(kPrinterList, 1).Press(kPrinterSetupButton);
        // Returning from the driver's setup must leave the list open; otherwise there would be
        // nothing left to cancel.
        EXPECT_TRUE(d.IsOpen());
        d.Press(IDCANCEL_CONTROL);
    });
    Choose(cmd::SelectPrinter);
    EXPECT_EQ(platform.printerSetups, (std::vector<TPrinterName>{kLaserToFile}));
    EXPECT_EQ(window->printer->Name(), kLaser);
    Choose(cmd::PrintResults);
    EXPECT_EQ(platform.printJobs.back().printer, kLaser);
    platform.ExpectScriptDone();
}

TEST_F(Printing, WithoutPrintersThePdfFileIsTheDefaultAndTheOnlyEntry)
{
    // Replaces what SetUp arranged. This still works here because the printer is first made on
    // entering the solution menu.
    platform.printers = {};
    platform.defaultPrinter = {};
    EnterSolutionMenu();
    EXPECT_EQ(window->printer->Name(), PdfFilePrinter());
    ExpectSelectPrinter([](ScriptedDialog& d) {
        EXPECT_EQ(d.Rows(kPrinterList), std::vector<std::string>{"PDF file"});
        EXPECT_EQ(d.Control(kPrinterList).Selection(), 0);
        d.Press(kPrinterSetupButton).Press(IDOK_CONTROL);
    });
    Choose(cmd::SelectPrinter);
    EXPECT_EQ(window->printer->Name(), PdfFilePrinter());
    EXPECT_EQ(platform.printerSetups, std::vector<TPrinterName>{PdfFilePrinter()});
    platform.ExpectScriptDone();
}

TEST_F(Printing, ThePdfFileIsNamedByTheTraineeAndHoldsTheSamePrintout)
{
    platform.printers = {};
    platform.defaultPrinter = {};
    EnterSolutionMenu("ann");
    // Deliberately different from the offered name, so the job's output file shows whether the
    // user's choice was followed.
    const std::string chosen = folder.Path("for-the-tutor.pdf");
    std::vector<std::string> abortTexts;
    platform.pendingMessages = [&] {
        if (auto* dialog = FindWindow<AbortDialog>(); dialog && abortTexts.empty())
            abortTexts = {dialog->Control(kAbortDeviceText)->Text(), dialog->Control(kAbortPortText)->Text()};
    };
    platform.ExpectFileDialog(kPdfFileCaption, chosen);
    Choose(cmd::PrintResults);

    // Offered: the results name in the current folder.
    EXPECT_EQ(platform.fileDialogStart, (fs::current_path() / "ann.pdf").string());
    EXPECT_EQ(platform.fileDialogType.extension, "pdf");
    ASSERT_EQ(platform.printJobs.size(), 1u);
    const auto& job = platform.printJobs[0];
    EXPECT_EQ(job.printer, PdfFilePrinter());
    EXPECT_EQ(job.outputFile, chosen);
    EXPECT_TRUE(job.ended);
    ASSERT_FALSE(job.fonts.empty());
    EXPECT_EQ(job.fonts[0].face, "Roman");
    ExpectReportPrinted(job);
    EXPECT_EQ(abortTexts, (std::vector<std::string>{"on the PDF file ", "connected to FILE:"}));
    EXPECT_FALSE(fs::exists(kPrintFile));
    platform.ExpectScriptDone();
}

// Declining to name the file is no error: no message, no job, and the print file is removed as
// after a normal run. The second half prints to the same PDF entry with the results name cleared.
TEST_F(Printing, CancelInThePdfFileDialogPrintsAndReportsNothing)
{
    EnterSolutionMenu();
    ExpectSelectPrinter([](ScriptedDialog& d) { d.SelectText(kPrinterList, "PDF file").Press(IDOK_CONTROL); });
    Choose(cmd::SelectPrinter);
    EXPECT_EQ(window->printer->Name(), PdfFilePrinter());
    platform.ExpectFileDialog(kPdfFileCaption, std::nullopt);
    Choose(cmd::PrintResults);
    EXPECT_TRUE(platform.printJobs.empty());
    EXPECT_FALSE(fs::exists(kPrintFile));
    platform.ExpectScriptDone();

    // Without a results name the file is still named.
    window->results.lastFileName.clear();
    platform.ExpectFileDialog(kPdfFileCaption, folder.Path("x.pdf"));
    Choose(cmd::PrintResults);
    // The fallback name, used when there is no results name to build one from.
    EXPECT_EQ(fs::path(platform.fileDialogStart).filename(), "results.pdf");
    ASSERT_EQ(platform.printJobs.size(), 1u);
    EXPECT_TRUE(platform.printJobs[0].ended);
    platform.ExpectScriptDone();
}

// Before the solution menu both commands must do nothing, although there is no printer to work
// with. No dialog is scripted for them, so opening one would fail the test.
TEST_F(Printing, ThePrinterLivesFromTheSolutionMenuUntilTheScenarioIsGivenUp)
{
    EXPECT_EQ(window->printer, nullptr);
    Send(cmd::PrintResults);
    Send(cmd::SelectPrinter);
    EXPECT_TRUE(platform.printJobs.empty());
    EnterSolutionMenu();
    // Moves away from the default, so that finding the Laser again at the end proves the choice
    // was dropped with the scenario.
    ExpectSelectPrinter([](ScriptedDialog& d) { d.Select(kPrinterList, 2).Press(IDOK_CONTROL); });
    Choose(cmd::SelectPrinter);
    Choose(cmd::AnotherScenario);
    EXPECT_EQ(window->printer, nullptr);
    // Entering again starts from the system's default printer.
    EnterSolutionMenu("ann2");
    EXPECT_EQ(window->printer->Name(), kLaser);
    platform.ExpectScriptDone();
}

// The printout apart from the menus.
struct BreakCase {
    const char* name;
    std::string text;
    // A printed line holds at most one character fewer than this, but never less than one, so that
    // a width of 0 still makes progress.
    int lineWidth;
    std::vector<std::string> lines;  // after the heading and the blank line
};

// With width 10 a line takes 9 characters: "the quick" fits exactly, the blank after it is dropped
// and "brown fox" follows. With width 6 the limit is 5: "a" stands alone because the long word
// doesn't fit behind it, which is then cut into "veryl" and "ongwo", and "rd b" remains. When
// adding rows, note that a hex escape swallows any hex digits that follow it, so split the literal
// before such a letter.
const BreakCase kBreakCases[] = {
    {"line ends are consumed, the end adds the last read", "ab\r\ncd\r\n", 80, {"ab", "cd", ""}},
    {"no line end at the end", "ab\r\ncd", 80, {"ab", "cd"}},
    {"empty report", "", 80, {""}},
    {"a longer line breaks at the last blank within N-1 characters", "the quick brown fox", 10,
     {"the quick", "brown fox"}},
    {"the blanks at a break are not printed", "ab   cd  ef", 4, {"ab", "cd", "ef"}},
    {"a word longer than N-1 alone breaks within it", "a verylongword b", 6, {"a", "veryl", "ongwo", "rd b"}},
    {"an indent alone is no word to break after", "    ab cd", 6, {"    a", "b cd"}},
    {"trailing blanks make no extra line", "abcd    ", 5, {"abcd"}},
    {"blanks are counted as characters", "\xc3\xa9\xc3\xa9 \xc3\xa9\xc3\xa9", 4, {"\xc3\xa9\xc3\xa9", "\xc3\xa9\xc3\xa9"}},
    {"a longer line breaks after every N-1 characters", "abcdefghij\r\nk", 5, {"abcd", "efgh", "ij", "k"}},
    {"a line of exactly N-1 characters stays one line", "abcd\r\nef", 5, {"abcd", "ef"}},
    {"a stored CR before the line end is not printed", "ab\r\r\ncd", 80, {"ab", "cd"}},
    {"characters are counted, not bytes", "\xc3\xa9\xc3\xa9\xc3\xa9\r\n", 3, {"\xc3\xa9\xc3\xa9", "\xc3\xa9", ""}},
    {"Windows-1252 bytes are decoded", "Caf\xe9", 80, {"Caf\xc3\xa9"}},
    {"a page too narrow still prints a character a line", "abc", 0, {"a", "b", "c"}},
};

class PrintoutLines : public ::testing::TestWithParam<BreakCase> {};

TEST_P(PrintoutLines, FollowTheHeading)
{
    const BreakCase& c = GetParam();
    ResultsPrintout printout(kPrintoutTitle);
    std::istringstream in(c.text);
    // FillLines adds the heading and the blank line itself, even for an empty report, which is why
    // they are expected in front of every case's lines.
    printout.FillLines(in, c.lineWidth);
    std::vector<std::string> expected{"QUILLOMAR RESULTS", "  "};
    expected.insert(expected.end(), c.lines.begin(), c.lines.end());
    EXPECT_EQ(printout.lines, expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, PrintoutLines, ::testing::ValuesIn(kBreakCases), CaseName);

TEST(PrintoutMeasures, LineWidthLeavesThreeEighteenthsOfThePage)
{
    // A margin is 11520 / 18 = 640 twips; three of them leave 9600, and 9600 / 120 = 80
    // characters.
    EXPECT_EQ(LineWidthInCharacters(11520, {240, 120}), 80);
    EXPECT_EQ(LineWidthInCharacters(11520, {240, 0}), 9600);  // a font without width does not divide by zero
    // The margin is rounded down first: 1000 / 18 = 55, so 835 twips remain and 8 characters fit.
    EXPECT_EQ(LineWidthInCharacters(1000, {240, 100}), (1000 - 3 * 55) / 100);
}

// Uses Printer and the scripted platform directly, with no session or menus, so that page breaks
// can be tested with any number of lines.
class PrintoutPages : public ::testing::Test {
protected:
    PrintoutPages() { platform.defaultPrinter = kLaser; }

    // Prints the given number of lines and returns how many landed on each page. The lines are put
    // in directly, without FillLines, so no heading is counted.
    std::vector<std::size_t> PageSizes(int lineCount, int verticalPixels)
    {
        platform.printVerticalResolution = verticalPixels;
        ResultsPrintout printout(kPrintoutTitle);
        for (int i = 0; i < lineCount; ++i)
            printout.lines.push_back(std::to_string(i));
        Printer printer;
        EXPECT_TRUE(printer.Print(nullptr, printout));
        std::vector<std::size_t> sizes;
        for (const auto& page : platform.printJobs.back().pages)
            sizes.push_back(page.size());
        return sizes;
    }

    ScriptedPlatform platform;
};

TEST_F(PrintoutPages, FillEachPageAndEndWithoutAnEmptyOne)
{
    // 300 pixels at 300 dpi are 1440 twips: six lines of 240, less the two of the top offset.
    using Sizes = std::vector<std::size_t>;
    // Two full pages use up the eight lines exactly, and no third page is begun.
    EXPECT_EQ(PageSizes(8, 300), (Sizes{4, 4}));
    EXPECT_EQ(PageSizes(9, 300), (Sizes{4, 4, 1}));
    EXPECT_EQ(PageSizes(3, 300), (Sizes{3}));
    // A printout with no lines still produces one page, with nothing on it.
    EXPECT_EQ(PageSizes(0, 300), (Sizes{0}));
    // Too short for a line below the offset: one line a page.
    EXPECT_EQ(PageSizes(2, 100), (Sizes{1, 1}));
}

TEST_F(PrintoutPages, LayOutByTheFontTheDeviceGives)
{
    // A taller font than asked for: 288 twips a line, 1440 / 288 - 2 = 3 lines a page.
    platform.printFontMetrics = {288, 100};
    // 1800 pixels at 300 dpi are 8640 twips, and 8640 / 18 = 480.
    platform.printHorizontalResolution = 1800;  // 6 inches: margin 480 twips
    EXPECT_EQ(PageSizes(4, 300), (std::vector<std::size_t>{3, 1}));
    const auto& page = platform.printJobs.back().pages[0];
    ASSERT_EQ(page.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(page[static_cast<std::size_t>(i)].x, 480);
        // The top offset is two lines of the font in use, 2 * 288 = 576, so it grows with the
        // font. The third line is at -1152.
        EXPECT_EQ(page[static_cast<std::size_t>(i)].y, -576 - 288 * i);
    }
}

}  // namespace
}  // namespace quil
