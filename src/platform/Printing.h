// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Printers and print jobs of our window-system layer. Positions and sizes on
// a print context are twips (1/1440 inch) with y growing upwards from the top
// of the printable area, so lines go down the page at negative y.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quil {

class TWindow;

// A printer as the system names it.
struct TPrinterName {
    std::string device;
    std::string driver;
    std::string port;
    bool operator==(const TPrinterName&) const = default;
};

// The printer that writes a PDF file instead of paper. It is always offered
// after the system's printers and stands in for the default when there is
// none. System printer names hold no blanks, so this one never clashes.
inline TPrinterName PdfFilePrinter()
{
    return {"PDF file", "PDF", "FILE:"};
}

// One installed printer with the ports it can print to.
struct TInstalledPrinter {
    std::string device;
    std::string driver;
    std::vector<std::string> ports;
};

// Status of a print job's steps: zero or more is good.
inline constexpr int kPrintGeneralError = -1;
inline constexpr int kPrintAppAbort = -2;
inline constexpr int kPrintUserAbort = -3;
inline constexpr int kPrintOutOfDisk = -4;
inline constexpr int kPrintOutOfMemory = -5;

enum class TFontFamily { DontCare, Roman, Swiss, Modern };

struct TPrintFont {
    int heightTwips = 240;
    int weight = 400;
    TFontFamily family = TFontFamily::DontCare;
    std::string face;
};

struct TFontMetrics {
    int heightTwips = 0;
    int averageCharWidthTwips = 0;
};

// A device context on a printer: its page measures, the selected font, and
// the calls of one document.
class TPrintContext {
public:
    virtual ~TPrintContext() = default;

    // Printable area in device pixels, and the device's dots per inch.
    virtual int HorizontalResolution() const = 0;
    virtual int VerticalResolution() const = 0;
    virtual int VerticalDotsPerInch() const = 0;

    virtual TFontMetrics SelectFont(const TPrintFont& font) = 0;
    virtual void TextOut(int xTwips, int yTwips, const std::string& utf8) = 0;

    virtual int StartDocument(const std::string& title) = 0;
    virtual int StartPage() = 0;
    virtual int EndPage() = 0;
    virtual int EndDocument() = 0;
    // Discards the document begun.
    virtual void AbortDocument() = 0;

    // After a failed job: the file and why the system refused it, when the
    // job printed into a file; empty otherwise.
    virtual std::string FailureReason() const { return {}; }
};

// A printer's driver, loaded for one printer, with its settings.
class TPrintDriver {
public:
    virtual ~TPrintDriver() = default;
    // The driver's own setup dialog; changes the settings it keeps.
    virtual void RunSetup(TWindow* owner) = 0;
    // Null when no device context can be made.
    virtual std::unique_ptr<TPrintContext> CreateContext() = 0;

    // A driver that prints into a file needs the file's name before each job.
    virtual bool PrintsToFile() const { return false; }
    virtual void SetOutputFile(const std::string& path) { (void)path; }
};

}  // namespace quil
