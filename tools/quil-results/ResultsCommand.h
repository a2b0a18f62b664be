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
    std::filesystem::path folder;                      // empty: none given
    std::vector<std::filesystem::path> scenarioFolders;  // --scenarios, in order
    std::string error;                                 // a usage error
};

inline constexpr int kExitFindings = 1;  // some files could not be read
inline constexpr int kExitTrouble = 2;   // bad usage, or the folder cannot be read

ResultsOptions ParseResultsOptions(const std::vector<std::string>& arguments);
void PrintResultsUsage(std::ostream& out);

// Writes the class table as CSV to out and the findings to err.
int RunCsv(const ResultsOptions& options, std::ostream& out, std::ostream& err);

}  // namespace quil
