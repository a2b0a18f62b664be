// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qt/QtPrinting.h"

#include <QBuffer>
#include <QFile>
#include <QFontMetrics>
#include <QPageSetupDialog>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>
#include <cerrno>

#include "platform/qt/QtModules.h"
#include "platform/qt/QtText.h"
#include "files/FileError.h"
#include "files/ReplaceFile.h"

namespace quil {

namespace {

constexpr int kTwipsPerInch = 1440;

QFont::StyleHint StyleHint(TFontFamily family)
{
    switch (family) {
    case TFontFamily::Roman: return QFont::Serif;
    case TFontFamily::Swiss: return QFont::SansSerif;
    case TFontFamily::Modern: return QFont::TypeWriter;
    case TFontFamily::DontCare: return QFont::AnyStyle;
    }
    return QFont::AnyStyle;
}

// Qt names no output port; the printer's location stands in for it.
std::string PortOf(const QPrinterInfo& info)
{
    return info.location().isEmpty() ? std::string("local") : FromQt(info.location());
}

TPrinterName NameOf(const QPrinterInfo& info)
{
    return {FromQt(info.printerName()), FromQt(info.makeAndModel()), PortOf(info)};
}

class QtPrintDriver : public TPrintDriver {
public:
    QtPrintDriver(QtModuleHost& host, const QPrinterInfo& info) : host_(host), printer_(info, QPrinter::HighResolution)
    {
    }

    void RunSetup(TWindow* owner) override
    {
        QPageSetupDialog dialog(&printer_, host_.HostWidgetOf(owner));
        const HostNestedLoop nested(host_);
        dialog.exec();
    }

    std::unique_ptr<TPrintContext> CreateContext() override
    {
        if (!printer_.isValid())
            return nullptr;
        return std::make_unique<QtPrintContext>(printer_);
    }

private:
    QtModuleHost& host_;
    QPrinter printer_;
};

// The device of one PDF job: the document is made in memory, so that a file
// is only ever replaced by a complete one.
struct PdfJobDevice {
    explicit PdfJobDevice(const QPrinter& settings) : writer(&buffer)
    {
        writer.setResolution(settings.resolution());
        writer.setPageLayout(settings.pageLayout());
        writer.setCreator(settings.creator());
    }
    QBuffer buffer;
    QPdfWriter writer;
};

// A PDF ends with its end-of-file marker; one without it was cut short.
bool IsCompletePdf(const QByteArray& bytes)
{
    return bytes.startsWith("%PDF") && bytes.trimmed().endsWith("%%EOF");
}

// One job into the PDF file: written beside the file and renamed over it once
// complete, so that a full disk leaves an earlier file of that name as it was.
class QtPdfFileContext : private PdfJobDevice, public QtPrintContext {
public:
    QtPdfFileContext(const QPrinter& settings, std::string path)
        : PdfJobDevice(settings), QtPrintContext(writer, nullptr), path_(std::move(path))
    {
    }

    int StartDocument(const std::string& title) override
    {
        writer.setTitle(ToQt(title));
        buffer.buffer().clear();
        if (!buffer.open(QIODevice::WriteOnly))
            return kPrintGeneralError;
        return QtPrintContext::StartDocument(title);
    }

    int EndDocument() override
    {
        const bool painted = EndPainting();
        buffer.close();
        const QByteArray& bytes = buffer.data();
        if (!painted || !IsCompletePdf(bytes)) {
            reason_ = path_ + ": the PDF document could not be made";
            return kPrintGeneralError;
        }
        if (!ReplaceFileContents(path_, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())))) {
            const int error = errno;
            reason_ = path_ + ": " + FileErrorText(error);
            return error == ENOSPC || error == EDQUOT || error == EFBIG ? kPrintOutOfDisk : kPrintGeneralError;
        }
        return 1;
    }

    void AbortDocument() override
    {
        // Nothing reached the file: the document in memory is dropped.
        EndPainting();
        buffer.close();
    }

    std::string FailureReason() const override { return reason_; }

private:
    std::string path_;
    std::string reason_;
};

// The same pages as on paper, in a PDF file. The driver keeps the page
// settings; each job has a device of its own, so that a failed one leaves
// nothing behind for the next.
class QtPdfPrintDriver : public TPrintDriver {
public:
    explicit QtPdfPrintDriver(QtModuleHost& host) : host_(host), settings_(QPrinter::HighResolution)
    {
        settings_.setOutputFormat(QPrinter::PdfFormat);
    }

    void RunSetup(TWindow* owner) override
    {
        QPageSetupDialog dialog(&settings_, host_.HostWidgetOf(owner));
        const HostNestedLoop nested(host_);
        dialog.exec();
    }

    std::unique_ptr<TPrintContext> CreateContext() override
    {
        return std::make_unique<QtPdfFileContext>(settings_, path_);
    }

    bool PrintsToFile() const override { return true; }
    void SetOutputFile(const std::string& path) override { path_ = path; }

private:
    QtModuleHost& host_;
    QPrinter settings_;
    std::string path_;
};

}  // namespace

std::vector<TInstalledPrinter> SystemPrinters()
{
    std::vector<TInstalledPrinter> printers;
    for (const QPrinterInfo& info : QPrinterInfo::availablePrinters()) {
        const TPrinterName name = NameOf(info);
        printers.push_back({name.device, name.driver, {name.port}});
    }
    return printers;
}

TPrinterName SystemDefaultPrinter()
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    return info.isNull() ? TPrinterName{} : NameOf(info);
}

std::unique_ptr<TPrintDriver> LoadSystemPrintDriver(QtModuleHost& host, const TPrinterName& printer)
{
    if (printer.device.empty())
        return nullptr;
    const QPrinterInfo info = QPrinterInfo::printerInfo(ToQt(printer.device));
    if (info.isNull())
        return nullptr;
    return std::make_unique<QtPrintDriver>(host, info);
}

std::unique_ptr<TPrintDriver> LoadPdfPrintDriver(QtModuleHost& host)
{
    return std::make_unique<QtPdfPrintDriver>(host);
}

QtPrintContext::QtPrintContext(QPrinter& printer) : QtPrintContext(printer, &printer) {}

QtPrintContext::QtPrintContext(QPagedPaintDevice& device, QPrinter* printer) : device_(device), printer_(printer) {}

QtPrintContext::~QtPrintContext()
{
    if (painter_.isActive())
        painter_.end();
}

int QtPrintContext::HorizontalResolution() const
{
    return device_.width();
}

int QtPrintContext::VerticalResolution() const
{
    return device_.height();
}

int QtPrintContext::VerticalDotsPerInch() const
{
    return device_.logicalDpiY();
}

TFontMetrics QtPrintContext::SelectFont(const TPrintFont& font)
{
    font_ = QFont(ToQt(font.face));
    font_.setStyleHint(StyleHint(font.family));
    font_.setWeight(static_cast<QFont::Weight>(font.weight));
    font_.setPointSizeF(font.heightTwips / 20.0);
    // No ligatures: text taken from a PDF printout reads "fi", not one glyph.
    font_.setStyleStrategy(QFont::PreferNoShaping);
    if (painter_.isActive())
        painter_.setFont(font_);
    const QFontMetrics metrics(font_, &device_);
    return {metrics.height() * kTwipsPerInch / std::max(1, device_.logicalDpiY()),
            metrics.averageCharWidth() * kTwipsPerInch / std::max(1, device_.logicalDpiX())};
}

void QtPrintContext::TextOut(int xTwips, int yTwips, const std::string& utf8)
{
    if (!painter_.isActive())
        return;
    // Twips grow upwards from the top; the text hangs below its position.
    const double x = xTwips * static_cast<double>(device_.logicalDpiX()) / kTwipsPerInch;
    const double y = -yTwips * static_cast<double>(device_.logicalDpiY()) / kTwipsPerInch;
    painter_.drawText(QPointF(x, y + painter_.fontMetrics().ascent()), ToQt(utf8));
}

int QtPrintContext::StartDocument(const std::string& title)
{
    if (printer_)
        printer_->setDocName(ToQt(title));
    firstPage_ = true;
    if (!painter_.begin(&device_))
        return kPrintGeneralError;
    painter_.setFont(font_);
    return 1;
}

int QtPrintContext::StartPage()
{
    if (!painter_.isActive())
        return kPrintGeneralError;
    if (firstPage_) {
        firstPage_ = false;
        return 1;
    }
    return device_.newPage() ? 1 : kPrintGeneralError;
}

int QtPrintContext::EndPage()
{
    return painter_.isActive() ? 1 : kPrintGeneralError;
}

bool QtPrintContext::EndPainting()
{
    return painter_.isActive() && painter_.end();
}

int QtPrintContext::EndDocument()
{
    return EndPainting() ? 1 : kPrintGeneralError;
}

void QtPrintContext::AbortDocument()
{
    if (printer_)
        printer_->abort();
    if (painter_.isActive())
        painter_.end();
    // Qt's PDF writer cannot abort: ending writes what was drawn as a whole
    // file, which a cancelled job must not leave behind.
    if (printer_ && printer_->outputFormat() == QPrinter::PdfFormat && !printer_->outputFileName().isEmpty())
        QFile::remove(printer_->outputFileName());
}

}  // namespace quil
