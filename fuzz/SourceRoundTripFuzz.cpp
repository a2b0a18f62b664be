// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Every scenario file the reader accepts dumps as YAML that reads back to
// the same bytes, as "quil-scenario dump" writes it and "compile" reads it.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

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
    // The dump must read back as it was written: what the reader of sources
    // finds is the dump's fault. What the checks find (a cost no trainee can
    // be charged, an unreachable record) is the file's, which may hold it.
    std::vector<quil::Finding> problems;
    for (const quil::Finding& finding : source.findings) {
        if (finding.onPurpose)
            return 0;
        if (finding.severity == quil::Severity::Error)
            problems.push_back(finding);
    }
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
