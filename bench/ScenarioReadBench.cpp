// How long loading the largest possible scenario takes, against just reading
// the same file's bytes into memory. Prints the ratio of the two at the end.

#include <filesystem>
#include <iostream>
#include <map>

#include <benchmark/benchmark.h>

#include "MaximalScenario.h"
#include "scenario/FileBytes.h"
#include "scenario/ScenarioFile.h"

namespace {

std::string MaximalPath()
{
    static const std::string path = (std::filesystem::temp_directory_path() / "quil-bench-maximal.app").string();
    return path;
}

void ReadMaximalScenario(benchmark::State& state)
{
    for (auto _ : state) {
        std::unique_ptr<quil::Scenario> scenario = quil::CreateScenario();
        if (quil::ReadScenario(*scenario, MaximalPath()) != quil::kReadDone)
            state.SkipWithError("the maximal scenario did not read");
        benchmark::DoNotOptimize(scenario.get());
        state.PauseTiming();  // releasing the tree is not part of loading
        scenario.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(std::filesystem::file_size(MaximalPath())));
}

void ReadMaximalFileBytes(benchmark::State& state)
{
    for (auto _ : state) {
        std::optional<std::string> bytes = quil::ReadFileBytes(MaximalPath(), quil::kScenarioReadLimit);
        benchmark::DoNotOptimize(bytes->data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(std::filesystem::file_size(MaximalPath())));
}

BENCHMARK(ReadMaximalScenario)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(ReadMaximalFileBytes)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// Keeps each benchmark's time per iteration for the ratio.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            times[run.run_name.function_name] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }

    std::map<std::string, double> times;
};

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    if (!quil::WriteScenario(*quil::MaximalScenario(), MaximalPath())) {
        std::cerr << "cannot write " << MaximalPath() << '\n';
        return 1;
    }
    std::cout << "maximal scenario file: " << std::filesystem::file_size(MaximalPath()) << " bytes\n";
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::filesystem::remove(MaximalPath());
    // Each measurement beside its baseline from the same run.
    const std::pair<const char*, const char*> pairs[] = {
        {"ReadMaximalScenario", "ReadMaximalFileBytes"},
    };
    for (const auto& [measured, baseline] : pairs) {
        const double time = reporter.times[measured];
        const double base = reporter.times[baseline];
        if (time > 0 && base > 0)
            std::cout << measured << " / " << baseline << ": " << time / base << '\n';
    }
    return 0;
}
