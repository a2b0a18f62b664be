// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The chosen printer: its names, its loaded driver, and the print loop that
// runs one printout on it behind the abort dialog.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/Printing.h"

namespace quil {

class ResultsPrintout;

class Printer {
public:
    // Sets the system's default printer.
    Printer() { Set({}); }

    // No device means the system's default printer, or the PDF file when
    // the system has none. The same names as now
    // change nothing; others drop the driver and its settings and load anew.
    void Set(const TPrinterName& printer);
    const TPrinterName& Name() const { return name_; }

    // The driver's own setup dialog; nothing when the driver is unusable.
    void RunSetup(TWindow* owner);
    // Null when the driver is unusable or has no device context.
    std::unique_ptr<TPrintContext> MakeContext();

    // A printer into a file asks for the file's name before each job.
    bool PrintsToFile() const { return driver_ && driver_->PrintsToFile(); }
    void SetOutputFile(const std::string& path);

    // Prints behind the abort dialog with the owner disabled. False on an
    // error (reported once) and on the trainee's cancel (silent).
    bool Print(TWindow* owner, ResultsPrintout& printout);

    std::int16_t errorState = 0;  // negative when the driver is unusable
    int lastStatus = 0;
    std::optional<TPrintFont> font;  // selected into each context the print loop makes

private:
    void ReportError(TWindow* owner, int status, const std::string& title) const;

    TPrinterName name_;
    std::unique_ptr<TPrintDriver> driver_;
    std::string unavailable_;  // why the platform cannot print at all
    bool userAbort_ = false;
};

}  // namespace quil
