// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <iostream>

#include "Commands.h"
#include "CropMenus.h"
#include "YamlDump.h"

namespace quil {

namespace {

// Prints a scenario file as YAML source on standard output: RunDump checks the arguments, reads
// the file into a fresh Scenario, and writes the crop line followed by the dumped fields.
constexpr const char* kDumpUsage = "quil-scenario dump SCENARIO";

constexpr const char* kDumpHelp = R"(Usage: quil-scenario dump SCENARIO

Prints the scenario file SCENARIO as YAML source, led by its crop when the
file's extension names one. Compiling the printed source gives back the same
file. Fields that hold their defaults are left out. Texts that are not UTF-8 are printed as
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
    // The file's extension is its crop; the source says so for check and compile.
    std::string yaml = DumpScenarioYaml(*scenario);
    if (const CropType* crop = CropOfFile(path)) {
        std::cout << "crop: " << crop->label << '\n';
        // A dump with no fields is the flow mapping "{}". After the crop line it would be a second
        // value in the document and break the YAML, so it is dropped.
        if (yaml == "{}\n")
            yaml.clear();
    }
    std::cout << yaml << std::flush;
    // The flush above comes first so that a failed write, such as on a full disk, shows in the
    // stream's state.
    return std::cout ? kExitOk : kExitFailed;
}

}  // namespace quil
