// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The printing library's entry point.

#include "platform/qt/QtModules.h"
#include "platform/qt/QtPrinting.h"

namespace quil {
namespace {

// Adapts the library's free functions to the module interface, adding the host where a driver is
// loaded.
class PrintingModule : public QtPrintingModule {
public:
    explicit PrintingModule(QtModuleHost& host) : host_(host) {}
    // The quil:: qualifier matters: inside the class the bare name finds this method, which would
    // call itself without end.
    std::vector<TInstalledPrinter> SystemPrinters() override { return quil::SystemPrinters(); }
    TPrinterName SystemDefaultPrinter() override { return quil::SystemDefaultPrinter(); }
    std::unique_ptr<TPrintDriver> LoadSystemPrintDriver(const TPrinterName& printer) override
    {
        return quil::LoadSystemPrintDriver(host_, printer);
    }
    std::unique_ptr<TPrintDriver> LoadPdfPrintDriver() override { return quil::LoadPdfPrintDriver(host_); }

private:
    // Held by reference, so the host must outlive the module.
    QtModuleHost& host_;
};

}  // namespace
}  // namespace quil

extern "C" __attribute__((visibility("default"))) quil::QtPrintingModule* quil_printing_module(int interface,
                                                                                              quil::QtModuleHost* host)
{
    // The interface number is compared before the host is used; on a mismatch or a null host no
    // module is created and the caller gets null.
    if (interface != quil::kQtModuleInterface || !host)
        return nullptr;
    return new quil::PrintingModule(*host);
}
