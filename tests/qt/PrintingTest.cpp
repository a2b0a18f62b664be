// Printing on Qt: a job's pages and text into a PDF file, the abort dialog
// taking its Cancel while a job dispatches, and a machine without printers.

#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTemporaryDir>

#include "QtTestSupport.h"
#include "platform/qt/QtPrinting.h"
#include "resources/DialogIds.h"
#include "results/AbortDialog.h"
#include "results/Printer.h"
#include "results/ResultsPrintout.h"

namespace quil::testing {
namespace {

using PrintingTest = QtPlatformTest;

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
    EXPECT_GT(width, 6 * 1440);  // a printable A4 or Letter width
    EXPECT_GT(LineWidthInCharacters(width, metrics), 40);

    ResultsPrintout printout(kPrintoutTitle);
    for (int i = 0; i < 150; ++i)
        printout.lines.push_back("Line " + std::to_string(i));
    ASSERT_GE(context.StartDocument(printout.title), 0);
    int pages = 0;
    while (printout.HasNextPage()) {
        ASSERT_GE(context.StartPage(), 0);
        printout.PrintPage(context, ++pages);
        ASSERT_GE(context.EndPage(), 0);
    }
    ASSERT_GE(context.EndDocument(), 0);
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
    EXPECT_TRUE(texts.contains("on the Laser ")) << texts.join("|").toStdString();
    EXPECT_TRUE(texts.contains("connected to LPT1:")) << texts.join("|").toStdString();

    // A click waiting in the queue is handled while the job dispatches.
    auto& cancel = ControlWidget<QPushButton>(dialog, IDCANCEL_CONTROL);
    QTimer::singleShot(0, &cancel, [&cancel] { cancel.click(); });
    platform.DispatchPendingMessages();
    EXPECT_TRUE(userAbort);
    EXPECT_TRUE(dialog.IsCreated()) << "Cancel leaves the closing to the job";
    dialog.Destroy();
}

TEST_F(PrintingTest, WithoutPrintersPrintingSaysSoAndSelectsNothing)
{
    if (!QPrinterInfo::availablePrinters().isEmpty())
        GTEST_SKIP() << "this machine has printers";
    EXPECT_TRUE(platform.InstalledPrinters().empty());
    EXPECT_TRUE(platform.DefaultPrinter().device.empty());
    EXPECT_EQ(platform.LoadPrintDriver({"No such printer", "", "LPT1:"}), nullptr);

    Printer printer;
    EXPECT_LT(printer.errorState, 0);
    EXPECT_EQ(printer.MakeContext(), nullptr);
    ResultsPrintout printout(kPrintoutTitle);
    printout.lines = {"QUILLOMAR RESULTS"};
    QString shown;
    WhenModal<QMessageBox>([&](QMessageBox& box) {
        shown = box.windowTitle() + ": " + box.text();
        box.accept();
    });
    EXPECT_FALSE(printer.Print(nullptr, printout));
    EXPECT_EQ(shown, "Print Error: \"Quillomar File\" was not printed: general error.");
}

}  // namespace
}  // namespace quil::testing
