#include <algorithm>
#include <iostream>

#include "Commands.h"
#include "ScenarioCheck.h"
#include "ScenarioSource.h"

namespace quil {

namespace {

constexpr const char* kCheckUsage = "quil-scenario check FILE";

constexpr const char* kCheckHelp = R"(Usage: quil-scenario check FILE

Reports what would go wrong for a trainee, one line per finding with the
field (and, for a YAML source, the line) where it is. FILE is a scenario file
or a YAML source (*.yaml, *.yml); a source is checked before compiling, so
records beyond what a list holds are reported too. Pictures and videos are
looked for beside FILE. The exit status is 1 when an error is found.
)";

bool IsYamlSource(const std::filesystem::path& path)
{
    return path.extension() == ".yaml" || path.extension() == ".yml";
}

std::filesystem::path FolderOf(const std::filesystem::path& path)
{
    return path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
}

bool FindingsOfSource(const std::string& path, std::vector<Finding>& findings)
{
    std::string yaml;
    if (!ReadTextFile(path, yaml))
        return false;
    ScenarioSource source = LoadScenarioSource(yaml);
    findings = std::move(source.findings);
    for (Finding& finding : CheckScenario(*source.scenario, FolderOf(path))) {
        finding.line = source.LineOf(finding.path);
        findings.push_back(std::move(finding));
    }
    SortByLine(findings);
    return true;
}

bool FindingsOfScenarioFile(const std::string& path, std::vector<Finding>& findings)
{
    std::unique_ptr<Scenario> scenario = CreateScenario();
    if (!ReadScenarioFile(path, *scenario))
        return false;
    findings = CheckScenario(*scenario, FolderOf(path));
    return true;
}

}  // namespace

int RunCheck(const std::vector<std::string>& arguments)
{
    if (WantsHelp(arguments)) {
        std::cout << kCheckHelp;
        return kExitOk;
    }
    if (!HasArguments(arguments, 1, kCheckUsage))
        return kExitUsage;
    const std::string& path = arguments[0];
    std::vector<Finding> findings;
    bool read = IsYamlSource(path) ? FindingsOfSource(path, findings) : FindingsOfScenarioFile(path, findings);
    if (!read)
        return kExitFailed;
    auto errors = std::count_if(findings.begin(), findings.end(),
                                [](const Finding& finding) { return finding.severity == Severity::Error; });
    for (const Finding& finding : findings)
        std::cout << FormatFinding(path, finding) << '\n';
    std::cout << path << ": " << errors << (errors == 1 ? " error, " : " errors, ")
              << findings.size() - static_cast<std::size_t>(errors)
              << (findings.size() - static_cast<std::size_t>(errors) == 1 ? " warning\n" : " warnings\n");
    return errors > 0 ? kExitFailed : kExitOk;
}

}  // namespace quil
