// How long loading a scenario file takes, against the least any reader must
// do: read() the file into a fresh buffer. Program and floor run alternately
// in the same iterations; the counter "ratio" is program time over floor time
// of those iterations, and the summary at the end gives its median over the
// repetitions (--benchmark_repetitions).

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "BesideFloor.h"

#include "MaximalScenario.h"
#include "files/FileBytes.h"
#include "scenario/ScenarioFile.h"

namespace {

namespace fs = std::filesystem;

// The largest file the format holds within the reader's limit, most of it
// records beyond their list's capacity.
constexpr std::size_t kOverfullSize = std::size_t{249} << 20;

// Named after this run, so that runs at the same time leave each other's files alone.
std::string BenchPath(const char* name)
{
    return (fs::temp_directory_path() / ("quil-bench-" + std::to_string(::getpid()) + "-" + name)).string();
}

const std::string& MaximalPath()
{
    static const std::string path = BenchPath("maximal.app");
    return path;
}

const std::string& OverfullPath()
{
    static const std::string path = BenchPath("overfull.app");
    return path;
}

// The floor: the file's bytes by plain read() into a buffer fresh for each
// call, as no reader can avoid.
std::size_t ReadWithReadCall(const std::string& path)
{
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return 0;
    struct stat status {};
    ::fstat(descriptor, &status);
    const auto size = static_cast<std::size_t>(status.st_size);
    std::unique_ptr<char[]> buffer(new char[size + 1]);
    std::size_t filled = 0;
    for (;;) {
        const ssize_t got = ::read(descriptor, buffer.get() + filled, size + 1 - filled);
        if (got <= 0)
            break;
        filled += static_cast<std::size_t>(got);
    }
    ::close(descriptor);
    benchmark::DoNotOptimize(buffer.get());
    return filled;
}

void ReadBesideFloor(benchmark::State& state, const std::string& path, std::size_t expectedItems)
{
    const auto size = static_cast<std::int64_t>(fs::file_size(path));
    quil::bench::TimeBesideFloor(
        state,
        [&] {
            std::unique_ptr<quil::Scenario> scenario = quil::CreateScenario();
            const auto start = quil::bench::Clock::now();
            const std::int16_t result = quil::ReadScenario(*scenario, path);
            benchmark::DoNotOptimize(scenario.get());
            const double seconds = quil::bench::SecondsSince(start);
            // Releasing the tree is not part of loading.
            if (result != quil::kReadDone || scenario->commandItems.Count() != expectedItems)
                state.SkipWithError("the scenario did not read whole");
            return seconds;
        },
        [&] {
            const auto start = quil::bench::Clock::now();
            if (ReadWithReadCall(path) != static_cast<std::size_t>(size))
                state.SkipWithError("read() did not give the whole file");
            return quil::bench::SecondsSince(start);
        });
    state.SetBytesProcessed(state.iterations() * size);
}

// Every slot, record and list full, every text at its maximum length.
void ReadMaximalScenario(benchmark::State& state)
{
    ReadBesideFloor(state, MaximalPath(), quil::kCommandItemsCapacity);
}

// Tens of thousands of full command items, all but 40 read and dropped.
void ReadOverfullScenario(benchmark::State& state)
{
    ReadBesideFloor(state, OverfullPath(), quil::kCommandItemsCapacity);
}

BENCHMARK(ReadMaximalScenario)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(2.0);
BENCHMARK(ReadOverfullScenario)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(2.0);

// Keeps, for each benchmark, its "ratio" counter from every repetition,
// leaving out the aggregates (mean, median, stddev, cv).
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred)
                continue;
            const std::string name = run.run_name.function_name;
            if (auto ratio = run.counters.find("ratio"); ratio != run.counters.end())
                ratios[name].push_back(ratio->second.value);
        }
        ConsoleReporter::ReportRuns(runs);
    }

    static double Median(std::vector<double> values)
    {
        if (values.empty())
            return 0;
        std::sort(values.begin(), values.end());
        const std::size_t middle = values.size() / 2;
        return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
    }

    std::map<std::string, std::vector<double>> ratios;
};

bool WriteBenchFile(const std::string& path, const std::string& bytes)
{
    if (!quil::WriteFileBytes(path, bytes)) {
        std::cerr << "cannot write " << path << '\n';
        return false;
    }
    std::cout << path << ": " << bytes.size() << " bytes\n";
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    if (!WriteBenchFile(MaximalPath(), *quil::WriteScenarioToBytes(*quil::MaximalScenario())) ||
        !WriteBenchFile(OverfullPath(), quil::OverfullScenarioBytes(kOverfullSize)))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    fs::remove(MaximalPath());
    fs::remove(OverfullPath());
    // Program over floor of the same iterations, the median over the
    // repetitions: every benchmark of this program that counts a "ratio".
    for (const auto& [name, ratios] : reporter.ratios)
        std::cout << name << " / floor: " << RatioReporter::Median(ratios) << " (median of " << ratios.size()
                  << (ratios.size() == 1 ? " run)\n" : " runs)\n");
    return 0;
}
