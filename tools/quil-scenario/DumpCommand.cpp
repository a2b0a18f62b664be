#include <iostream>

#include "Commands.h"
#include "YamlDump.h"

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
    if (!ReadScenarioFile(path, *scenario))
        return kExitFailed;
    std::cout << DumpScenarioYaml(*scenario) << std::flush;
    return std::cout ? kExitOk : kExitFailed;
}

}  // namespace quil
