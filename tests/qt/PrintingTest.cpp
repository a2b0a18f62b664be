// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Printing on Qt: a job's pages and text into a PDF file, the abort dialog
// taking its Cancel while a job dispatches, and a machine without printers.

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTemporaryDir>

#include "../core/support/FileSizeLimit.h"
#include "PrintedText.h"
#include "QtTestSupport.h"
#include "platform/qt/QtPrinting.h"
#include "resources/DialogIds.h"
#include "results/AbortDialog.h"
#include "results/PrintResults.h"
#include "results/Printer.h"
#include "results/ResultsPrintout.h"

namespace quil::testing {
namespace {

using PrintingTest = QtPlatformTest;

// Counts page objects in the raw bytes by the character after "/Type /Page". A newline, blank,
// slash or ">" ends the name there, so the page tree's "/Type /Pages" is not counted: three pages
// under one tree node give 3, not 4. A dictionary written with other spacing would be missed.
int PdfPageCount(const QByteArray& pdf)
{
    return static_cast<int>(pdf.count("/Type /Page\n") + pdf.count("/Type /Page ") + pdf.count("/Type /Page/") +
                            pdf.count("/Type /Page>"));
}

TEST_F(PrintingTest, ThePrintoutFillsPdfPagesInTheRomanFont)
{
    QTemporaryDir folder;
    const QString file = folder.filePath("report.pdf");
    QPrinter printer(QPrinter::HighResolution);
    // Format and file are set before the job starts, since a QPrinter does not take such changes
    // while it prints.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    QtPrintContext context(printer);

    // 12 points are 240 twips; the font's line is a little more, its characters a good deal less.
    const TFontMetrics metrics = context.SelectFont(ResultsPrintFont());
    EXPECT_GE(metrics.heightTwips, 240);
    EXPECT_LT(metrics.heightTwips, 400);
    EXPECT_GT(metrics.averageCharWidthTwips, 40);
    EXPECT_LT(metrics.averageCharWidthTwips, 200);
    const int width = PrintableWidthTwips(context);
    // 1440 twips are an inch, so the page must offer more than six. Even at the 200 twips allowed
    // above for a character, 8640 / 200 gives 43, which agrees with the bound of 40 below.
    EXPECT_GT(width, 6 * 1440);  // a printable A4 or Letter width
    EXPECT_GT(LineWidthInCharacters(width, metrics), 40);

    ResultsPrintout printout(kPrintoutTitle);
    // The lines go in directly, without FillLines, so none is wrapped and the page count depends
    // on the 150 alone.
    for (int i = 0; i < 150; ++i)
        printout.lines.push_back("Line " + std::to_string(i));
    ASSERT_GE(context.StartDocument(printout.title), 0);
    int pages = 0;
    // Each page is drawn between StartPage and EndPage, and PrintPage has to move the printout on
    // or HasNextPage would stay true. A negative result means failure, and the ASSERT then leaves
    // the loop with the test. The counter is raised before the call, so the first page is number
    // 1.
    while (printout.HasNextPage()) {
        ASSERT_GE(context.StartPage(), 0);
        printout.PrintPage(context, ++pages);
        ASSERT_GE(context.EndPage(), 0);
    }
    ASSERT_GE(context.EndDocument(), 0);
    // With equally filled pages, 150 lines make three pages for 50 to 74 lines a page; a font or
    // margin change beyond that range shows up here.
    EXPECT_EQ(pages, 3);  // some sixty lines a page

    QFile pdf(file);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_EQ(PdfPageCount(bytes), pages);
    EXPECT_EQ(printer.docName(), "Quillomar File");
}

TEST_F(PrintingTest, CancelInTheAbortDialogReachesTheJobThroughTheDispatch)
{
    // Declared before the dialog, which sets it through a reference, so that it outlives the
    // dialog.
    bool userAbort = false;
    AbortDialog dialog(nullptr, kPrintoutTitle, {"Laser", "HPPCL", "LPT1:"}, userAbort);
    ASSERT_TRUE(dialog.Create());
    Settle();
    QWidget& widget = DialogPeerOf(dialog).DialogWidget();
    EXPECT_TRUE(widget.isVisible());
    EXPECT_EQ(widget.windowTitle(), "Print");
    EXPECT_FALSE(widget.windowFlags() & Qt::WindowCloseButtonHint);
    QStringList texts;
    for (auto* label : widget.findChildren<QLabel*>())
        texts << label->text();
    // The list looks for whole strings, so the blank after the printer's name counts.
    EXPECT_TRUE(texts.contains("on the Laser ")) << texts.join("|").toStdString();
    EXPECT_TRUE(texts.contains("connected to LPT1:")) << texts.join("|").toStdString();

    // A click waiting in the queue is handled while the job dispatches.
    auto& cancel = ControlWidget<QPushButton>(dialog, IDCANCEL_CONTROL);
    // A zero timer fires only once events are processed, so the flag is still false when the
    // dispatch begins. Clicking directly would test the button but not the dispatch.
    QTimer::singleShot(0, &cancel, [&cancel] { cancel.click(); });
    platform.DispatchPendingMessages();
    EXPECT_TRUE(userAbort);
    EXPECT_TRUE(dialog.IsCreated()) << "Cancel leaves the closing to the job";
    dialog.Destroy();
}

TEST_F(PrintingTest, ThePdfFileHoldsTheReportAsOnPaperUnderTheNameChosen)
{
    QTemporaryDir folder;
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    const TraineeSession session = SampleSession();

    // Without printers it is the default; with them, the trainee chooses it.
    Printer printer;
    if (!QPrinterInfo::availablePrinters().isEmpty())
        printer.Set(PdfFilePrinter());
    ASSERT_EQ(printer.Name(), PdfFilePrinter());
    QString offered;
    const QString chosen = folder.filePath("for the tutor.pdf");
    WhenModal<QFileDialog>([&](QFileDialog& dialog) {
        // Read before the name is typed, since typing replaces the offer; value(0) gives an empty
        // string if nothing is selected.
        offered = dialog.selectedFiles().value(0);
        // Typed as a trainee would, without the extension.
        auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
        // An ASSERT inside the lambda leaves only the lambda, not the test.
        ASSERT_NE(name, nullptr);
        name->setText("for the tutor");
        // accept() is protected in QFileDialog but public in QDialog; the call is virtual, so the
        // file dialog's own version still runs.
        static_cast<QDialog&>(dialog).accept();
    });
    PrintResults(nullptr, session, printer, "zoe");
    // Goes back before the checks, because a failed ASSERT or the skip leaves the test at once and
    // the temporary folder is deleted with it.
    QDir::setCurrent(previous);

    EXPECT_EQ(QFileInfo(offered).absoluteFilePath(), QDir(folder.path()).absoluteFilePath("zoe.pdf"));
    ASSERT_TRUE(QFileInfo::exists(chosen)) << QDir(folder.path()).entryList().join(",").toStdString() << " offered " << offered.toStdString();
    EXPECT_FALSE(QFileInfo::exists(folder.filePath(kPrintFile)));
    const auto text = PdfWordLines(chosen);
    if (!text)
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    // Serves only to measure the font and the page width, so that the expected lines break as they
    // do in the PDF.
    QPrinter paper(QPrinter::HighResolution);
    paper.setOutputFormat(QPrinter::PdfFormat);
    const auto expected = PrintoutWordLines(session, paper);
    // Guards the indexing below and shows that the long diagnosis really was broken over several
    // lines.
    ASSERT_GT(expected.size(), 20u);
    EXPECT_EQ(expected[0], "QUILLOMAR RESULTS");
    EXPECT_EQ(WithoutDateLine(*text), WithoutDateLine(expected));
    // The expected report is composed from a zeroed date, so only the length of this line can be
    // compared.
    EXPECT_EQ(text->at(1).size(), expected.at(1).size()) << "the date line";
}

TEST_F(PrintingTest, AJobCancelledOnTheWayLeavesNoPdfFile)
{
    QTemporaryDir folder;
    const QString file = folder.filePath("cancelled.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    QtPrintContext context(printer);
    context.SelectFont(ResultsPrintFont());
    ASSERT_GE(context.StartDocument(kPrintoutTitle), 0);
    ASSERT_GE(context.StartPage(), 0);
    context.TextOut(720, -480, "QUILLOMAR RESULTS");
    // The page is still open here: neither EndPage nor EndDocument has been called.
    context.AbortDocument();
    EXPECT_FALSE(QFileInfo::exists(file)) << "a cancelled printout is not a finished PDF";
}

TEST_F(PrintingTest, CancelInThePdfFileDialogLeavesNoFileAndNoMessage)
{
    QTemporaryDir folder;
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    Printer printer;
    printer.Set(PdfFilePrinter());
    bool messageShown = false;
    WhenModal<QFileDialog>([&](QFileDialog& dialog) {
        // Armed while the file dialog is still open, so that a box coming after the rejection is
        // recorded and closed.
        IfModal<QMessageBox>([&](QMessageBox& box) {
            messageShown = true;
            box.accept();
        });
        dialog.reject();
    });
    PrintResults(nullptr, SampleSession(), printer, "zoe");
    Settle();
    QDir::setCurrent(previous);
    EXPECT_FALSE(messageShown);
    // Hidden files are listed too, so a leftover temporary file with a leading dot would also fail
    // the test.
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(PrintingTest, SelectPrinterShowsItsLabelWithAWorkingMnemonic)
{
    Printer printer;
    bool checked = false;
    WhenModal<QDialog>([&](QDialog& dialog) {
        QLabel* label = nullptr;
        for (auto* candidate : dialog.findChildren<QLabel*>())
            if (candidate->text().contains("Printer and port"))
                label = candidate;
        ASSERT_NE(label, nullptr);
        auto* list = dialog.findChild<QComboBox*>();
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(label->buddy(), list) << "without a buddy the label shows a literal \"&\"";
        EXPECT_GE(list->findText("PDF file"), 0);
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        // The focus starts on a button, so the list can gain it only through Alt+P; the window
        // must be active first, or hasFocus() would be false for every widget.
        dialog.findChild<QPushButton*>()->setFocus();
        ASSERT_FALSE(list->hasFocus());
        QTest::keyClick(&dialog, Qt::Key_P, Qt::AltModifier);
        EXPECT_TRUE(WaitFor([&] { return list->hasFocus(); }, 2000)) << "Alt+P leaves the focus elsewhere";
        checked = true;
        dialog.reject();
    });
    SelectPrinter(nullptr, printer);
    // Stays false if the lambda never ran or an ASSERT left it early.
    EXPECT_TRUE(checked);
}

// A PDF that does not fit on the disk is told as a failed print, with the file
// and the reason; the PDF chosen keeps its earlier contents, and the next job,
// with room on the disk again, writes a whole file.
TEST_F(PrintingTest, AFullDiskKeepsTheEarlierPdfAndTheNextJobPrints)
{
    QTemporaryDir folder;
    const QString file = folder.filePath("earlier.pdf");
    {
        // The inner scope closes the file, so its contents are on the disk before the job starts.
        QFile earlier(file);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("%PDF earlier");
    }
    Printer printer;
    printer.Set(PdfFilePrinter());
    printer.font = ResultsPrintFont();
    printer.SetOutputFile(file.toStdString());
    // Printing uses up a printout's pages, so each job gets a fresh one.
    auto printoutOf = [] {
        ResultsPrintout printout(kPrintoutTitle);
        for (int i = 0; i < 100; ++i)
            printout.lines.push_back("Line " + std::to_string(i));
        return printout;
    };

    QString message;
    WhenModal<QMessageBox>([&](QMessageBox& box) {
        message = box.text();
        box.accept();
    });
    {
        // The limit lasts only for this block; the second job below runs without it.
        const test::FileSizeLimit fullDisk(512);
        ResultsPrintout printout = printoutOf();
        EXPECT_FALSE(printer.Print(nullptr, printout));
    }
    Settle();
    EXPECT_TRUE(message.startsWith("Failure to Print.  Retry.")) << message.toStdString();
    EXPECT_TRUE(message.contains(file)) << message.toStdString();
    EXPECT_TRUE(message.contains("larger than this disk")) << message.toStdString();
    {
        QFile earlier(file);
        ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
        EXPECT_EQ(earlier.readAll(), "%PDF earlier");
    }
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"earlier.pdf"});

    ResultsPrintout again = printoutOf();
    // The same printer is used again, so anything the failed job left behind in it would show
    // here.
    EXPECT_TRUE(printer.Print(nullptr, again));
    QFile pdf(file);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF-"));
    // Trimmed because a line end may follow the end marker.
    EXPECT_TRUE(bytes.trimmed().endsWith("%%EOF"));
    // At the 50 to 74 lines a page found above, 100 lines take two pages.
    EXPECT_EQ(PdfPageCount(bytes), 2);
}

}  // namespace
}  // namespace quil::testing
