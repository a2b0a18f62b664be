// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Printers and print jobs on Qt: the system's printers through QPrinterInfo,
// a job through QPainter on a QPrinter, twips turned into device pixels.
// Built into the printing library the program loads when first printing.

#include <QFont>
#include <QPainter>

#include <memory>
#include <vector>

#include "platform/Printing.h"

class QPagedPaintDevice;
class QPrinter;

namespace quil {

class QtModuleHost;

std::vector<TInstalledPrinter> SystemPrinters();
TPrinterName SystemDefaultPrinter();
// Null when the system has no printer of that name.
std::unique_ptr<TPrintDriver> LoadSystemPrintDriver(QtModuleHost& host, const TPrinterName& printer);
// Prints into the PDF file named before each job.
std::unique_ptr<TPrintDriver> LoadPdfPrintDriver(QtModuleHost& host);

// A context on a printer that outlives it, such as one printing to PDF.
class QtPrintContext : public TPrintContext {
public:
    explicit QtPrintContext(QPrinter& printer);
    ~QtPrintContext() override;

    int HorizontalResolution() const override;
    int VerticalResolution() const override;
    int VerticalDotsPerInch() const override;
    TFontMetrics SelectFont(const TPrintFont& font) override;
    void TextOut(int xTwips, int yTwips, const std::string& utf8) override;
    int StartDocument(const std::string& title) override;
    int StartPage() override;
    int EndPage() override;
    int EndDocument() override;
    void AbortDocument() override;

protected:
    // On any paged device; printer is the same device when it is a printer.
    QtPrintContext(QPagedPaintDevice& device, QPrinter* printer);
    // Ends the painting of the document; false when the device failed.
    bool EndPainting();

private:
    QPagedPaintDevice& device_;
    QPrinter* printer_;
    QPainter painter_;
    QFont font_;
    bool firstPage_ = true;
};

}  // namespace quil
