#include "platform/qt/QtPrinting.h"

#include <QFile>
#include <QFontMetrics>

#include <algorithm>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/qt/QtPlatform.h"
#include "platform/qt/QtText.h"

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
    explicit QtPrintDriver(const QPrinterInfo& info) : printer_(info, QPrinter::HighResolution) {}

    void RunSetup(TWindow* owner) override
    {
        QPageSetupDialog dialog(&printer_, QtPlatform::WidgetOf(owner));
        const QtPlatform::NestedLoop nested(static_cast<QtPlatform&>(Platform()));
        dialog.exec();
    }

    std::unique_ptr<TPrintContext> CreateContext() override
    {
        if (!printer_.isValid())
            return nullptr;
        return std::make_unique<QtPrintContext>(printer_);
    }

private:
    QPrinter printer_;
};

// The same pages as on paper, in a PDF file that Qt writes itself.
class QtPdfPrintDriver : public TPrintDriver {
public:
    QtPdfPrintDriver() : printer_(QPrinter::HighResolution) { printer_.setOutputFormat(QPrinter::PdfFormat); }

    void RunSetup(TWindow* owner) override
    {
        QPageSetupDialog dialog(&printer_, QtPlatform::WidgetOf(owner));
        const QtPlatform::NestedLoop nested(static_cast<QtPlatform&>(Platform()));
        dialog.exec();
    }

    std::unique_ptr<TPrintContext> CreateContext() override { return std::make_unique<QtPrintContext>(printer_); }

    bool PrintsToFile() const override { return true; }
    void SetOutputFile(const std::string& path) override { printer_.setOutputFileName(ToQt(path)); }

private:
    QPrinter printer_;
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

std::unique_ptr<TPrintDriver> LoadSystemPrintDriver(const TPrinterName& printer)
{
    if (printer.device.empty())
        return nullptr;
    const QPrinterInfo info = QPrinterInfo::printerInfo(ToQt(printer.device));
    if (info.isNull())
        return nullptr;
    return std::make_unique<QtPrintDriver>(info);
}

std::unique_ptr<TPrintDriver> LoadPdfPrintDriver()
{
    return std::make_unique<QtPdfPrintDriver>();
}

QtPrintContext::QtPrintContext(QPrinter& printer) : printer_(printer) {}

QtPrintContext::~QtPrintContext()
{
    if (painter_.isActive())
        painter_.end();
}

int QtPrintContext::HorizontalResolution() const
{
    return printer_.width();
}

int QtPrintContext::VerticalResolution() const
{
    return printer_.height();
}

int QtPrintContext::VerticalDotsPerInch() const
{
    return printer_.logicalDpiY();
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
    const QFontMetrics metrics(font_, &printer_);
    return {metrics.height() * kTwipsPerInch / std::max(1, printer_.logicalDpiY()),
            metrics.averageCharWidth() * kTwipsPerInch / std::max(1, printer_.logicalDpiX())};
}

void QtPrintContext::TextOut(int xTwips, int yTwips, const std::string& utf8)
{
    if (!painter_.isActive())
        return;
    // Twips grow upwards from the top; the text hangs below its position.
    const double x = xTwips * static_cast<double>(printer_.logicalDpiX()) / kTwipsPerInch;
    const double y = -yTwips * static_cast<double>(printer_.logicalDpiY()) / kTwipsPerInch;
    painter_.drawText(QPointF(x, y + painter_.fontMetrics().ascent()), ToQt(utf8));
}

int QtPrintContext::StartDocument(const std::string& title)
{
    printer_.setDocName(ToQt(title));
    firstPage_ = true;
    if (!painter_.begin(&printer_))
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
    return printer_.newPage() ? 1 : kPrintGeneralError;
}

int QtPrintContext::EndPage()
{
    return painter_.isActive() ? 1 : kPrintGeneralError;
}

int QtPrintContext::EndDocument()
{
    if (!painter_.isActive())
        return kPrintGeneralError;
    return painter_.end() ? 1 : kPrintGeneralError;
}

void QtPrintContext::AbortDocument()
{
    printer_.abort();
    if (painter_.isActive())
        painter_.end();
    // Qt's PDF writer cannot abort: ending writes what was drawn as a whole
    // file, which a cancelled job must not leave behind.
    if (printer_.outputFormat() == QPrinter::PdfFormat && !printer_.outputFileName().isEmpty())
        QFile::remove(printer_.outputFileName());
}

}  // namespace quil
