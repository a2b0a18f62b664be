// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Printing and video are shared libraries the program loads when first used,
// so that a start maps neither their Qt modules nor the print system. The
// program hands each library what it needs of the layer through QtModuleHost;
// a library reaches nothing of the program by symbol.

#include <memory>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "platform/Printing.h"

class QWidget;

namespace quil {

// Bumped whenever a class below changes, so that a library from another
// build is refused rather than called.
inline constexpr int kQtModuleInterface = 1;

inline constexpr const char* kPrintingModuleFile = "libquillomar-printing.so";
inline constexpr const char* kMediaModuleFile = "libquillomar-media.so";
inline constexpr const char* kPrintingModuleEntry = "quil_printing_module";
inline constexpr const char* kMediaModuleEntry = "quil_media_module";

class QtModuleHost {
public:
    virtual QWidget* HostWidgetOf(const TWindow* window) = 0;
    virtual TScreenMetrics HostScreenMetrics() = 0;
    // Around every nested event loop a library runs.
    virtual void NestedLoopBegins() = 0;
    virtual void NestedLoopEnds() = 0;

protected:
    ~QtModuleHost() = default;
};

class HostNestedLoop {
public:
    explicit HostNestedLoop(QtModuleHost& host) : host_(host) { host_.NestedLoopBegins(); }
    ~HostNestedLoop() { host_.NestedLoopEnds(); }
    HostNestedLoop(const HostNestedLoop&) = delete;
    HostNestedLoop& operator=(const HostNestedLoop&) = delete;

private:
    QtModuleHost& host_;
};

class QtPrintingModule {
public:
    virtual ~QtPrintingModule() = default;
    virtual std::vector<TInstalledPrinter> SystemPrinters() = 0;
    virtual TPrinterName SystemDefaultPrinter() = 0;
    // Null when the system has no printer of that name.
    virtual std::unique_ptr<TPrintDriver> LoadSystemPrintDriver(const TPrinterName& printer) = 0;
    virtual std::unique_ptr<TPrintDriver> LoadPdfPrintDriver() = 0;
};

class QtMediaModule {
public:
    virtual ~QtMediaModule() = default;
    virtual int Send(const std::string& command, TWindow* notify) = 0;
};

// The entry points: null when the interface differs from the caller's.
using PrintingModuleEntry = QtPrintingModule* (*)(int interface, QtModuleHost* host);
using MediaModuleEntry = QtMediaModule* (*)(int interface, QtModuleHost* host);

// Loads one of the libraries from the first of the folders holding it and
// returns its entry point; null with the reason, in the user's words, when
// none holds it or it cannot be loaded. Folders are the program's own, never
// a search path: a library found elsewhere is not ours.
void* LoadModuleEntry(const std::vector<std::string>& folders, const char* file, const char* entry,
                      std::string& problem);

// The folders the program's libraries sit in: beside it in the build tree,
// in ../lib/quillomar/modules when installed.
std::vector<std::string> ProgramModuleFolders();

}  // namespace quil
