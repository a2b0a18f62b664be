#include <iostream>

#include "Commands.h"
#include "ScenarioCheck.h"
#include "ScenarioSource.h"
#include "scenario/ScenarioFile.h"

namespace quil {

namespace {

constexpr const char* kCompileUsage = "quil-scenario compile SOURCE.yaml OUTPUT";

constexpr const char* kCompileHelp = R"(Usage: quil-scenario compile SOURCE.yaml OUTPUT

Writes the scenario file OUTPUT from its YAML source. Line feeds in block
texts (| and >) are stored as CR LF. Nothing is written when the source has
an unknown key, a value of the wrong type, more records than a list holds,
or a text that the scenario file cannot store; every such problem is listed
with its line. Run "quil-scenario check" for problems a trainee would meet.
)";

}  // namespace

int RunCompile(const std::vector<std::string>& arguments)
{
    if (WantsHelp(arguments)) {
        std::cout << kCompileHelp;
        return kExitOk;
    }
    if (!HasArguments(arguments, 2, kCompileUsage))
        return kExitUsage;
    const std::string& sourcePath = arguments[0];
    const std::string& outputPath = arguments[1];
    std::string yaml;
    if (!ReadTextFile(sourcePath, yaml))
        return kExitFailed;
    ScenarioSource source = LoadScenarioSource(yaml);
    std::vector<Finding> problems = source.findings;
    for (Finding& finding : CheckScenario(*source.scenario, std::nullopt)) {
        if (!finding.unstorable)
            continue;
        finding.line = source.LineOf(finding.path);
        problems.push_back(std::move(finding));
    }
    if (!problems.empty()) {
        SortByLine(problems);
        for (const Finding& problem : problems)
            std::cerr << FormatFinding(sourcePath, problem) << '\n';
        std::cerr << "quil-scenario: " << outputPath << " not written\n";
        return kExitFailed;
    }
    if (!WriteScenario(*source.scenario, outputPath)) {
        std::cerr << "quil-scenario: " << outputPath << ": cannot be written\n";
        return kExitFailed;
    }
    return kExitOk;
}

}  // namespace quil
