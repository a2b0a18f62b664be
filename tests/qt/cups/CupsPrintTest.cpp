// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Printing the results through a real print system: the scheduler and PDF
// queue that run-cups-test.sh starts for this test alone. The queue's PDF
// must say what the printout says.

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QTest>

#include "../PrintedText.h"
#include "../QtTestSupport.h"
#include "results/PrintResults.h"
#include "results/Printer.h"

namespace quil::testing {
namespace {

using CupsPrinting = QtPlatformTest;

// The first PDF the queue has written, once it is complete.
QString FinishedPdf(const QString& folder, int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    qint64 lastSize = -1;
    while (clock.elapsed() < milliseconds) {
        const QFileInfoList pdfs = QDir(folder).entryInfoList({"*.pdf"}, QDir::Files);
        if (!pdfs.isEmpty()) {
            const qint64 size = pdfs.first().size();
            if (size > 0 && size == lastSize)
                return pdfs.first().absoluteFilePath();
            lastSize = size;
        }
        QTest::qWait(250);
    }
    return {};
}

TEST_F(CupsPrinting, TheQueuesPdfHoldsThePrintout)
{
    const QString queue = qEnvironmentVariable("QUIL_CUPS_QUEUE");
    const QString output = qEnvironmentVariable("QUIL_CUPS_OUTPUT");
    if (queue.isEmpty() || output.isEmpty())
        GTEST_SKIP() << "run by tests/printing/run-cups-test.sh, which starts the print system";

    // The system's printers come first, then the PDF file.
    TPrinterName target;
    for (const TInstalledPrinter& installed : platform.InstalledPrinters())
        if (installed.device == queue.toStdString())
            target = {installed.device, installed.driver, installed.ports.at(0)};
    ASSERT_FALSE(target.device.empty()) << "the scheduler does not list " << queue.toStdString();

    QTemporaryDir folder;
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    const TraineeSession session = SampleSession();
    Printer printer;
    printer.Set(target);
    ASSERT_EQ(printer.errorState, 0);
    EXPECT_FALSE(printer.PrintsToFile());
    PrintResults(nullptr, session, printer, "zoe");
    QDir::setCurrent(previous);
    EXPECT_GE(printer.lastStatus, 0);

    const QString pdf = FinishedPdf(output, 90000);
    ASSERT_FALSE(pdf.isEmpty()) << "the queue wrote no PDF into " << output.toStdString();
    const auto text = PdfWordLines(pdf);
    ASSERT_TRUE(text) << "pdftotext cannot read " << pdf.toStdString();
    QPrinter paper(QPrinterInfo::printerInfo(queue), QPrinter::HighResolution);
    const auto expected = PrintoutWordLines(session, paper);
    ASSERT_GT(expected.size(), 20u);
    EXPECT_EQ(WithoutDateLine(*text), WithoutDateLine(expected));
}

}  // namespace
}  // namespace quil::testing
