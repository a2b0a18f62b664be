// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// "&Print Results" and "Select printer" of the solution menu.

#include <string>

#include "session/TraineeSession.h"
#include "results/Printer.h"

namespace quil {

class TWindow;

// The temporary file the report is printed from; it lives only while the
// print command runs.
inline constexpr const char* kPrintFile = "quillmar.prt";

// The caption of the file dialog that asks for the PDF file's name.
inline constexpr const char* kPdfFileCaption = "Print Results to PDF File";

// Prints the report; a printer into a file first asks for the file, offering
// the results name with ".pdf" in the current folder.
void PrintResults(TWindow* owner, const TraineeSession& session, Printer& printer,
                  const std::string& resultsName);
void SelectPrinter(TWindow* owner, Printer& printer);

}  // namespace quil
