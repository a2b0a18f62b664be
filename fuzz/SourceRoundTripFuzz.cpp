// Every scenario file the reader accepts dumps as YAML and compiles back to
// the same bytes, as "quil-scenario dump" and "compile" do it.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "ScenarioCheck.h"
#include "ScenarioSource.h"
#include "YamlDump.h"
#include "scenario/ScenarioFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::unique_ptr<quil::Scenario> scenario = quil::CreateScenario();
    if (quil::ReadScenarioFromBytes(*scenario, bytes) != quil::kReadDone)
        return 0;
    // A read text may hold what no file can store; the file as written is the one to give back.
    std::optional<std::string> written = quil::WriteScenarioToBytes(*scenario);
    if (!written)
        return 0;
    std::string yaml = quil::DumpScenarioYaml(*scenario);
    quil::ScenarioSource source = quil::LoadScenarioSource(yaml);
    std::vector<quil::Finding> problems = quil::CompileProblems(source);
    // Compiling refuses what a trainee could not use, though a file may hold it.
    for (const quil::Finding& problem : problems)
        if (problem.onPurpose)
            return 0;
    for (const quil::Finding& problem : problems) {
        std::fprintf(stderr, "the dump does not compile: line %d: %s: %s\n%s", problem.line, problem.path.c_str(),
                     problem.message.c_str(), yaml.c_str());
        std::abort();
    }
    if (quil::WriteScenarioToBytes(*source.scenario) != written) {
        std::fprintf(stderr, "the dump compiles to other bytes:\n%s", yaml.c_str());
        std::abort();
    }
    return 0;
}
