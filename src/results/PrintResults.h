#pragma once
// "&Print Results" and "Select printer" of the solution menu.

#include "field/TraineeSession.h"
#include "results/Printer.h"

namespace quil {

class TWindow;

// The temporary file the report is printed from; it lives only while the
// print command runs.
inline constexpr const char* kPrintFile = "quillmar.prt";

void PrintResults(TWindow* owner, const TraineeSession& session, Printer& printer);
void SelectPrinter(TWindow* owner, Printer& printer);

}  // namespace quil
