// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Checking and compiling a YAML source of the largest scenario, beside the
// least any tool reading it must do: one yaml-cpp load of the source into a
// node tree, from a stream over the bytes held in memory. Program and floor
// run alternately in the same iterations; "ratio" is program time over floor
// time, "ratio_memory" the most memory the program held at once over the
// floor's.

#include <iostream>
#include <memory>
#include <set>
#include <streambuf>
#include <string>

#include <benchmark/benchmark.h>
#include <yaml-cpp/yaml.h>

#include "AllocationCount.h"
#include "BesideFloor.h"
#include "MaximalScenario.h"
#include "ScenarioCheck.h"
#include "ScenarioSource.h"
#include "YamlDump.h"
#include "scenario/ScenarioFile.h"

namespace {

const std::string& MaximalSource()
{
    static const std::string yaml = [] {
        // A clean source answers each command once: the list holds more items
        // than the menus offer commands.
        std::unique_ptr<quil::Scenario> scenario = quil::MaximalScenario();
        quil::BoundedList<quil::InfoItem> items(quil::kCommandItemsCapacity);
        std::set<int> answered;
        for (quil::InfoItem& item : scenario->commandItems)
            if (answered.insert(item.commandId).second)
                items.Add(std::move(item));
        scenario->commandItems = std::move(items);
        return quil::DumpScenarioYaml(*scenario);
    }();
    return yaml;
}

// Reads the bytes where they are, without a copy.
class BytesBuffer : public std::streambuf {
public:
    explicit BytesBuffer(const std::string& bytes)
    {
        char* begin = const_cast<char*>(bytes.data());
        setg(begin, begin, begin + bytes.size());
    }
};

template <class Program>
void SourceBesideOneLoad(benchmark::State& state, Program program)
{
    const std::string& yaml = MaximalSource();
    double programPeak = 0;
    double floorPeak = 0;
    quil::bench::TimeBesideFloor(
        state,
        [&] {
            quil::bench::ResetAllocationPeak();
            const auto start = quil::bench::Clock::now();
            const bool done = program(yaml);
            const double seconds = quil::bench::SecondsSince(start);
            programPeak += static_cast<double>(quil::bench::AllocationPeakSinceReset());
            if (!done)
                state.SkipWithError("the source did not check and compile clean");
            return seconds;
        },
        [&] {
            quil::bench::ResetAllocationPeak();
            const auto start = quil::bench::Clock::now();
            BytesBuffer buffer(yaml);
            std::istream stream(&buffer);
            YAML::Node root = YAML::Load(stream);
            benchmark::DoNotOptimize(root);
            const double seconds = quil::bench::SecondsSince(start);
            floorPeak += static_cast<double>(quil::bench::AllocationPeakSinceReset());
            if (!root.IsMap())
                state.SkipWithError("yaml-cpp did not load the source");
            return seconds;
        });
    state.counters["peak_MiB"] = programPeak / static_cast<double>(state.iterations()) / (1 << 20);
    state.counters["floor_peak_MiB"] = floorPeak / static_cast<double>(state.iterations()) / (1 << 20);
    state.counters["ratio_memory"] = floorPeak > 0 ? programPeak / floorPeak : 0;
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(yaml.size()));
}

// As "quil-scenario check" does with a source it has read.
void CheckMaximalSource(benchmark::State& state)
{
    SourceBesideOneLoad(state, [](const std::string& yaml) {
        quil::ScenarioSource source = quil::LoadScenarioSource(yaml);
        if (!source.parsed)
            return false;
        std::vector<quil::Finding> findings = quil::CheckScenario(*source.scenario, std::nullopt, nullptr);
        for (quil::Finding& finding : findings)
            finding.line = source.LineOf(finding.path);
        benchmark::DoNotOptimize(findings);
        return source.findings.empty();
    });
}

// As "quil-scenario compile" does, up to the bytes of the file.
void CompileMaximalSource(benchmark::State& state)
{
    SourceBesideOneLoad(state, [](const std::string& yaml) {
        quil::ScenarioSource source = quil::LoadScenarioSource(yaml);
        const std::vector<quil::Finding> problems = quil::CompileProblems(source);
        if (!problems.empty())
            std::cerr << "compile: " << problems.front().path << ": " << problems.front().message << '\n';
        const bool clean = problems.empty();
        std::optional<std::string> bytes = quil::WriteScenarioToBytes(*source.scenario);
        benchmark::DoNotOptimize(bytes);
        return clean && bytes.has_value();
    });
}

BENCHMARK(CheckMaximalSource)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(2.0);
BENCHMARK(CompileMaximalSource)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(2.0);

}  // namespace
