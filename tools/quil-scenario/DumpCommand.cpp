#include <iostream>

#include "Commands.h"
#include "YamlDump.h"
#include "scenario/ScenarioFile.h"

namespace quil {

namespace {

constexpr const char* kDumpUsage = "quil-scenario dump SCENARIO";

constexpr const char* kDumpHelp = R"(Usage: quil-scenario dump SCENARIO

Prints the scenario file SCENARIO as YAML source. Compiling the printed
source gives back the same file. Texts that are not UTF-8 are printed as
!bytes "..." scalars, one character per byte.
)";

}  // namespace

int RunDump(const std::vector<std::string>& arguments)
{
    if (WantsHelp(arguments)) {
        std::cout << kDumpHelp;
        return kExitOk;
    }
    if (!HasArguments(arguments, 1, kDumpUsage))
        return kExitUsage;
    const std::string& path = arguments[0];
    std::unique_ptr<Scenario> scenario = CreateScenario();
    std::int16_t result = ReadScenario(*scenario, path);
    if (result == kReadCouldNotOpen) {
        std::cerr << "Could not open file.\n";
        return kExitFailed;
    }
    if (result == kReadOldVersion) {
        std::cerr << path << " is an old file version of Quillomar.  It must be converted.\n";
        return kExitFailed;
    }
    std::cout << DumpScenarioYaml(*scenario) << std::flush;
    return std::cout ? kExitOk : kExitFailed;
}

}  // namespace quil
