#pragma once
// The toolkit's commands. Each takes the arguments after its name and
// returns the exit status.

#include <string>
#include <vector>

#include "scenario/Scenario.h"

namespace quil {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;
inline constexpr int kExitUsage = 2;

int RunCompile(const std::vector<std::string>& arguments);
int RunDump(const std::vector<std::string>& arguments);
int RunCheck(const std::vector<std::string>& arguments);

// Shared by the commands: the usage check and the reading of a source.
bool WantsHelp(const std::vector<std::string>& arguments);
bool HasArguments(const std::vector<std::string>& arguments, std::size_t count, const char* usage);
bool ReadTextFile(const std::string& path, std::string& text);

// Reads a scenario file, telling the user with the program's own messages
// when it cannot.
bool ReadScenarioFile(const std::string& path, Scenario& scenario);

}  // namespace quil
