// Filling the scenario list from a folder of 100 scenario files, beside only
// reading the first line of each. Run with --benchmark_counters_tabular=true;
// the ratio of the two times is the figure of interest.

#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/ScenarioListDialog.h"
#include "scenario/ScenarioFile.h"

namespace {

namespace fs = std::filesystem;

constexpr int kFiles = 100;

// A folder of 100 realistic scenario files, made once, current while measuring.
class ScenarioFolder {
public:
    ScenarioFolder()
    {
        std::string pattern = (fs::temp_directory_path() / "quil-bench-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
        auto scenario = quil::CreateScenario();
        for (int i = 0; i < 30; ++i) {
            quil::InfoItem item;
            item.text = std::string(600, 'x');
            item.commandId = static_cast<std::int16_t>(527 + i);
            scenario->commandItems.Add(std::move(item));
        }
        for (int i = 0; i < kFiles; ++i) {
            scenario->phrase = "Scenario number " + std::to_string(i);
            quil::WriteScenario(*scenario, (path_ / ("s" + std::to_string(100 + i) + ".app")).string());
        }
        fs::current_path(path_);
    }
    ~ScenarioFolder() { fs::remove_all(path_); }

private:
    fs::path path_;
};

ScenarioFolder& Folder()
{
    static ScenarioFolder folder;
    return folder;
}

void FillScenarioList(benchmark::State& state)
{
    Folder();
    for (auto _ : state) {
        auto entries = quil::ListScenarioFiles("*.app");
        benchmark::DoNotOptimize(entries);
        if (entries.size() != kFiles)
            state.SkipWithError("not every file was listed");
    }
}

void ReadFirstLines(benchmark::State& state)
{
    Folder();
    for (auto _ : state) {
        std::size_t total = 0;
        for (const auto& file : fs::directory_iterator(fs::current_path())) {
            std::ifstream in(file.path(), std::ios::binary);
            std::string line;
            std::getline(in, line);
            total += line.size();
        }
        benchmark::DoNotOptimize(total);
    }
}

BENCHMARK(FillScenarioList)->Unit(benchmark::kMicrosecond);
BENCHMARK(ReadFirstLines)->Unit(benchmark::kMicrosecond);

}  // namespace
