// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// How long loading a scenario file takes, beside the least any reader of it
// must do. Program and floor run alternately in the same iterations; the
// counter "ratio" is program time over floor time of those iterations.
//
// The over-full file is read as the reader reads it, through one buffer of the
// reader's size, its extra records dropped: its floor streams the same bytes
// through a buffer of that size; a second floor also passes over every byte,
// and a third also copies out as many bytes as the reader keeps. The maximal file becomes a scenario of its size in memory: its floor
// reads it into one buffer. Both sides are measured alike, warm (the file in
// the page cache, the memory reused) and cold (the file's pages dropped from
// the cache and freed memory given back first, so both sides fault theirs in).

#include <fcntl.h>
#include <malloc.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchFile.h"
#include "BesideFloor.h"

#include "MaximalScenario.h"
#include "scenario/ScenarioFile.h"

namespace {

using quil::bench::BenchFile;

// The largest file the format holds within the reader's limit, most of it
// records beyond their list's capacity.
constexpr std::size_t kOverfullSize = std::size_t{249} << 20;

const BenchFile& MaximalFile()
{
    static const BenchFile file("maximal.app", [] { return *quil::WriteScenarioToBytes(*quil::MaximalScenario()); });
    return file;
}

const BenchFile& OverfullFile()
{
    static const BenchFile file("overfull.app", [] { return quil::OverfullScenarioBytes(kOverfullSize); });
    return file;
}

std::size_t FileSize(const std::string& path)
{
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 ? static_cast<std::size_t>(status.st_size) : 0;
}

// read() of the whole file into the buffer given, which must hold it and one
// byte more.
std::size_t ReadInto(const std::string& path, char* buffer, std::size_t room)
{
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return 0;
    std::size_t filled = 0;
    for (;;) {
        const ssize_t got = ::read(descriptor, buffer + filled, room - filled);
        if (got <= 0)
            break;
        filled += static_cast<std::size_t>(got);
    }
    ::close(descriptor);
    benchmark::DoNotOptimize(buffer);
    return filled;
}

// What a floor does with each filling of the buffer.
enum class FloorWork {
    Stream,       // nothing: the bytes only pass through the buffer
    Pass,         // searches it for the text terminator, as any reader must look at every byte
    PassAndCopy,  // that, and copies the bytes the reader keeps into memory that holds them
};

// The file's bytes through one buffer of the reader's size, filled again and
// again. kept: how many of the first bytes PassAndCopy copies into keep.
std::size_t StreamThroughChunk(const std::string& path, FloorWork work, std::size_t kept = 0, char* keep = nullptr)
{
    static std::vector<char> chunk(quil::kScenarioReadChunk);
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return 0;
    std::size_t total = 0;
    std::size_t terminators = 0;
    for (;;) {
        const ssize_t got = ::read(descriptor, chunk.data(), chunk.size());
        if (got <= 0)
            break;
        if (work != FloorWork::Stream) {
            const char* at = chunk.data();
            const char* end = at + got;
            while (const void* found = std::memchr(at, '\0', static_cast<std::size_t>(end - at))) {
                ++terminators;
                at = static_cast<const char*>(found) + 1;
            }
        }
        if (work == FloorWork::PassAndCopy && total < kept)
            std::memcpy(keep + total, chunk.data(), std::min(kept - total, static_cast<std::size_t>(got)));
        total += static_cast<std::size_t>(got);
    }
    ::close(descriptor);
    benchmark::DoNotOptimize(terminators);
    benchmark::DoNotOptimize(keep);
    return total;
}

// The program's side: the file read into a fresh scenario; releasing the tree
// is not part of loading.
double ReadProgram(benchmark::State& state, const std::string& path, std::size_t expectedItems)
{
    std::unique_ptr<quil::Scenario> scenario = quil::CreateScenario();
    const auto start = quil::bench::Clock::now();
    const std::int16_t result = quil::ReadScenario(*scenario, path);
    benchmark::DoNotOptimize(scenario.get());
    const double seconds = quil::bench::SecondsSince(start);
    if (result != quil::kReadDone || scenario->commandItems.Count() != expectedItems)
        state.SkipWithError("the scenario did not read whole");
    return seconds;
}

// While it lives, memory freed stays with the process, as the floor's buffer
// does: the next reading finds it warm instead of faulting fresh pages in.
class KeepFreedMemory {
public:
    KeepFreedMemory() { ::mallopt(M_TRIM_THRESHOLD, 1 << 30); }
    ~KeepFreedMemory()
    {
        ::mallopt(M_TRIM_THRESHOLD, kDefaultTrimThreshold);
        ::malloc_trim(0);
    }
    KeepFreedMemory(const KeepFreedMemory&) = delete;
    KeepFreedMemory& operator=(const KeepFreedMemory&) = delete;

private:
    static constexpr int kDefaultTrimThreshold = 128 * 1024;
};

bool Ready(benchmark::State& state, const BenchFile& file)
{
    if (!file.Written())
        state.SkipWithError("the benchmark's file could not be written");
    return file.Written();
}

// The bytes of what the reader keeps of the over-full file, as a file: the
// least any reader must copy out of the buffer.
std::size_t KeptBytes(const BenchFile& file)
{
    static const std::size_t kept = [&] {
        std::unique_ptr<quil::Scenario> scenario = quil::CreateScenario();
        quil::ReadScenario(*scenario, file.Path());
        const std::optional<std::string> bytes = quil::WriteScenarioToBytes(*scenario);
        return bytes ? bytes->size() : 0;
    }();
    return kept;
}

void ReadOverfullBeside(benchmark::State& state, FloorWork work)
{
    const BenchFile& file = OverfullFile();
    if (!Ready(state, file))
        return;
    const std::size_t size = FileSize(file.Path());
    const KeepFreedMemory warm;
    // Made and touched once, as the program's allocator reuses what the last
    // reading freed.
    const std::size_t kept = work == FloorWork::PassAndCopy ? KeptBytes(file) : 0;
    std::vector<char> keep(kept, 'x');
    quil::bench::TimeBesideFloor(
        state, [&] { return ReadProgram(state, file.Path(), quil::kCommandItemsCapacity); },
        [&] {
            const auto start = quil::bench::Clock::now();
            if (StreamThroughChunk(file.Path(), work, kept, keep.data()) != size)
                state.SkipWithError("the file did not stream whole");
            return quil::bench::SecondsSince(start);
        });
    if (work == FloorWork::PassAndCopy)
        state.counters["kept_MB"] = static_cast<double>(kept) / 1e6;
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(size));
}

// Tens of thousands of full command items, all but 40 read and dropped.
void ReadOverfullScenario(benchmark::State& state)
{
    ReadOverfullBeside(state, FloorWork::Stream);
}

void ReadOverfullScenarioBesideAPass(benchmark::State& state)
{
    ReadOverfullBeside(state, FloorWork::Pass);
}

void ReadOverfullScenarioBesideAPassAndCopy(benchmark::State& state)
{
    ReadOverfullBeside(state, FloorWork::PassAndCopy);
}

// Every slot, record and list full, every text at its maximum length.
void ReadMaximalBeside(benchmark::State& state, bool cold)
{
    const BenchFile& file = MaximalFile();
    if (!Ready(state, file))
        return;
    const std::size_t size = FileSize(file.Path());
    // Warm: a buffer made and touched once, as the program's allocator
    // reuses what the last reading freed.
    std::vector<char> warmBuffer(cold ? 0 : size + 1, 'x');
    std::optional<KeepFreedMemory> warm;
    if (!cold)
        warm.emplace();
    auto coldStart = [&] {
        if (!cold)
            return;
        ::malloc_trim(0);
        file.DropFromCache();
    };
    quil::bench::TimeBesideFloor(
        state,
        [&] {
            coldStart();
            return ReadProgram(state, file.Path(), quil::kCommandItemsCapacity);
        },
        [&] {
            coldStart();
            std::unique_ptr<char[]> fresh;
            const auto start = quil::bench::Clock::now();
            char* buffer = warmBuffer.data();
            if (cold) {
                fresh.reset(new char[size + 1]);
                buffer = fresh.get();
            }
            const std::size_t got = ReadInto(file.Path(), buffer, size + 1);
            const double seconds = quil::bench::SecondsSince(start);
            if (got != size)
                state.SkipWithError("read() did not give the whole file");
            return seconds;
        });
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(size));
}

void ReadMaximalScenarioWarm(benchmark::State& state)
{
    ReadMaximalBeside(state, false);
}

void ReadMaximalScenarioCold(benchmark::State& state)
{
    ReadMaximalBeside(state, true);
}

BENCHMARK(ReadMaximalScenarioWarm)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(2.0);
BENCHMARK(ReadMaximalScenarioCold)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(2.0);
BENCHMARK(ReadOverfullScenario)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(2.0);
BENCHMARK(ReadOverfullScenarioBesideAPass)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(2.0);
BENCHMARK(ReadOverfullScenarioBesideAPassAndCopy)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(2.0);

}  // namespace
