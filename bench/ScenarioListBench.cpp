// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Listing a folder for the scenario list dialog (its subfolders and the
// phrases of the scenario files of one crop), beside the least any listing
// must do: read the directory once and the first line of each file of the
// mask. Program and floor run alternately in the same iterations; the
// counter "ratio" is program time over floor time of those iterations.

#include <benchmark/benchmark.h>

#include "BesideFloor.h"

#include <dirent.h>
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "app/ScenarioListDialog.h"
#include "scenario/ScenarioFile.h"

namespace {

namespace fs = std::filesystem;

constexpr int kScenarios = 100;
constexpr const char* kMask = "*.app";

// A folder made once per shape: 100 realistic apple scenarios beside other
// subfolders or files.
class BenchFolder {
public:
    BenchFolder(int subfolders, int otherFiles)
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
        for (int i = 0; i < kScenarios; ++i) {
            scenario->phrase = "Scenario number " + std::to_string(i);
            quil::WriteScenario(*scenario, (path_ / ("s" + std::to_string(100 + i) + ".app")).string());
        }
        for (int i = 0; i < subfolders; ++i)
            fs::create_directory(path_ / ("folder" + std::to_string(i)));
        const std::string otherBytes = "Quillomar2a      Potato crop\r\n" + std::string(2000, 'y');
        for (int i = 0; i < otherFiles; ++i)
            std::ofstream(path_ / ("other" + std::to_string(i) + ".pot"), std::ios::binary) << otherBytes;
    }
    ~BenchFolder() { fs::remove_all(path_); }
    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
};

// Reads the directory once and the first line of each file named like the
// mask: what no listing of it can avoid.
std::size_t ReadFolderFloor()
{
    std::size_t total = 0;
    DIR* dir = opendir(".");
    if (!dir)
        return 0;
    while (const dirent* entry = readdir(dir)) {
        const std::string_view name = entry->d_name;
        ++total;
        if (name.size() < 4 || name.substr(name.size() - 4) != ".app")
            continue;
        if (std::FILE* file = std::fopen(entry->d_name, "rb")) {
            char line[256];
            if (std::fgets(line, sizeof line, file))
                total += std::string_view(line).size();
            std::fclose(file);
        }
    }
    closedir(dir);
    return total;
}

void ListFolderBeside(benchmark::State& state, BenchFolder& folder, std::size_t expectedRows)
{
    fs::current_path(folder.Path());
    quil::bench::TimeBesideFloor(
        state,
        [&] {
            const auto start = quil::bench::Clock::now();
            quil::FolderListing listing = quil::ListFolder(kMask);
            benchmark::DoNotOptimize(listing);
            const double seconds = quil::bench::SecondsSince(start);
            if (listing.scenarios.size() != kScenarios || listing.folderRows.size() != expectedRows)
                state.SkipWithError("the folder was not listed whole");
            return seconds;
        },
        [&] {
            const auto start = quil::bench::Clock::now();
            benchmark::DoNotOptimize(ReadFolderFloor());
            return quil::bench::SecondsSince(start);
        },
        "floor_us", 1e6);
}

// 5,000 subfolders and 100 scenarios.
void ListFolderOfSubfolders(benchmark::State& state)
{
    static BenchFolder folder(5000, 0);
    ListFolderBeside(state, folder, 5000 + 1);  // and the parent folder's row
}

// 10,000 files, of which 100 are apple scenarios.
void ListFolderOfFiles(benchmark::State& state)
{
    static BenchFolder folder(0, 10000 - kScenarios);
    ListFolderBeside(state, folder, 1);
}

BENCHMARK(ListFolderOfSubfolders)->Unit(benchmark::kMicrosecond)->UseManualTime();
BENCHMARK(ListFolderOfFiles)->Unit(benchmark::kMicrosecond)->UseManualTime();

}  // namespace
