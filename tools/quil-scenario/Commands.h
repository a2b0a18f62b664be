// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The toolkit's commands. Each takes the arguments after its name and
// returns the exit status.

#include <cstddef>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "CropMenus.h"
#include "Finding.h"
#include "base/ExitStatus.h"
#include "scenario/Scenario.h"

namespace quil {

inline constexpr int kExitFailed = 1;
inline constexpr int kExitUsage = 2;

// A hostile source can hold millions of faults; a tutor reads the first ones.
inline constexpr std::size_t kFindingsShown = 100;

int RunCompile(const std::vector<std::string>& arguments);
int RunDump(const std::vector<std::string>& arguments);
int RunCheck(const std::vector<std::string>& arguments);
int RunNew(const std::vector<std::string>& arguments);
int RunCrops(const std::vector<std::string>& arguments);
int RunRoute(const std::vector<std::string>& arguments);

// The commented starting point "new" writes for a case of the crop, naming
// the file in its comments.
void WriteSkeleton(std::ostream& out, const CropType& crop, const std::string& file);

// Shared by the commands: the usage check and the reading of a source.
bool WantsHelp(const std::vector<std::string>& arguments);

struct ParsedArguments {
    std::vector<std::string> positional;
    std::map<std::string, std::string> options;  // each option takes a value
};

// Nothing, after telling the user why, when an option is unknown or the
// count of the other arguments is wrong.
std::optional<ParsedArguments> ParseArguments(const std::vector<std::string>& arguments, std::size_t count,
                                              const char* usage, std::initializer_list<const char*> options);
bool HasArguments(const std::vector<std::string>& arguments, std::size_t count, const char* usage);

// The crop --crop names, or null without the option; false, after telling
// the user why, when it names no crop.
bool CropOption(const ParsedArguments& parsed, const char* usage, const CropType*& crop);

// The folder --media names, or the folder of file without the option; false,
// after telling the user why, when it names no folder.
bool MediaOption(const ParsedArguments& parsed, const std::string& file, const char* usage,
                 std::filesystem::path& media);
bool ReadTextFile(const std::string& path, std::string& text);

// Reads a scenario file, telling the user with the program's own messages
// when it cannot.
bool ReadScenarioFile(const std::string& path, Scenario& scenario);

// Prints the findings in line order on standard error, the first
// kFindingsShown of them, and gives the number of errors.
int ReportFindings(const std::string& file, std::vector<Finding> findings);

}  // namespace quil
