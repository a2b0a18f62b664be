// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The command line of quil-results: the options, the help and the headless
// CSV run. No Qt, so that scripts and tests need no display.

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

#include "base/ExitStatus.h"

namespace quil {

struct ResultsOptions {
    bool help = false;
    bool csv = false;
    bool raw = false;  // --csv without the spreadsheet guard, for scripts
    std::filesystem::path folder;                      // empty: none given
    std::vector<std::filesystem::path> scenarioFolders;  // --scenarios, in order
    std::string error;                                 // a usage error
    // The installed samples, searched last; set by the program, not an option.
    std::filesystem::path samplesFolder;
};

inline constexpr int kExitFindings = 1;  // some files or folders could not be read, or reports not classed
inline constexpr int kExitTrouble = 2;   // bad usage, or the folder cannot be read

ResultsOptions ParseResultsOptions(const std::vector<std::string>& arguments);
// A --scenarios folder that is not there is an error; empty when all are.
std::string CheckScenarioFolders(const ResultsOptions& options);
void PrintResultsUsage(std::ostream& out);

// Writes the class table as CSV to out and the findings to err.
int RunCsv(const ResultsOptions& options, std::ostream& out, std::ostream& err);

}  // namespace quil
