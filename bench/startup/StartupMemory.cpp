// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The simulator's memory at start-up beside the floor program, which shows
// the same windows with plain Qt: both started by turns in the same run on
// the same platform, each measured once its memory has settled (the sign-in
// is up over the start-up picture), and the median ratios printed.
//
//   quil_startup_memory [--runs N] [--display :N] [--program PATH]
//
// Offscreen always; on the X display too when one is given. Another build of
// the simulator may be named, to compare before and after a change.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Settled: the peak has not moved for this long.
constexpr auto kSettled = std::chrono::milliseconds(1000);
// Well inside the four seconds the start-up picture stays up.
constexpr auto kGiveUp = std::chrono::seconds(15);
constexpr auto kPoll = std::chrono::milliseconds(20);

struct Memory {
    long peakKb = 0;      // VmHWM
    long residentKb = 0;  // VmRSS
    std::set<std::string> libraries;
};

std::optional<Memory> ReadMemory(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    if (!status)
        return std::nullopt;
    Memory memory;
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:"))
            memory.peakKb = std::atol(line.c_str() + 6);
        else if (line.starts_with("VmRSS:"))
            memory.residentKb = std::atol(line.c_str() + 6);
    }
    if (memory.peakKb == 0)
        return std::nullopt;
    return memory;
}

std::set<std::string> MappedLibraries(pid_t pid)
{
    std::set<std::string> libraries;
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    for (std::string line; std::getline(maps, line);) {
        const auto slash = line.rfind('/');
        if (slash != std::string::npos && line.find(".so", slash) != std::string::npos)
            libraries.insert(line.substr(slash + 1));
    }
    return libraries;
}

struct Platform {
    std::string name;
    std::vector<std::string> environment;  // NAME=VALUE, added to ours
};

// Starts the program, waits until its memory has settled, reads it, ends it.
std::optional<Memory> Measure(const std::vector<std::string>& command, const Platform& platform,
                              const fs::path& folder)
{
    const pid_t pid = fork();
    if (pid < 0)
        return std::nullopt;
    if (pid == 0) {
        if (chdir(folder.c_str()) != 0)
            _exit(127);
        for (const std::string& setting : platform.environment)
            putenv(const_cast<char*>(setting.c_str()));
        std::vector<char*> arguments;
        for (const std::string& argument : command)
            arguments.push_back(const_cast<char*>(argument.c_str()));
        arguments.push_back(nullptr);
        // Their chatter about the platform is not ours to show.
        if (std::FILE* quiet = std::freopen("/dev/null", "w", stderr); !quiet)
            _exit(127);
        execv(arguments[0], arguments.data());
        _exit(127);
    }
    std::optional<Memory> settled;
    long lastPeak = -1;
    const auto start = Clock::now();
    auto since = start;
    while (Clock::now() - start < kGiveUp) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid)
            return std::nullopt;  // ended before it was measured
        const std::optional<Memory> now = ReadMemory(pid);
        if (now && now->peakKb != lastPeak) {
            lastPeak = now->peakKb;
            since = Clock::now();
        } else if (now && Clock::now() - since >= kSettled) {
            settled = now;
            settled->libraries = MappedLibraries(pid);
            break;
        }
        std::this_thread::sleep_for(kPoll);
    }
    kill(pid, SIGTERM);
    const auto ending = Clock::now();
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (Clock::now() - ending > std::chrono::seconds(3)) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            break;
        }
        std::this_thread::sleep_for(kPoll);
    }
    return settled;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

std::string Joined(const std::set<std::string>& names)
{
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : " ") + name;
    return text.empty() ? "none" : text;
}

// Libraries of Qt's and the system's that one side maps and the other does not.
void PrintDifference(const Memory& program, const Memory& floor)
{
    std::set<std::string> onlyProgram, onlyFloor;
    std::set_difference(program.libraries.begin(), program.libraries.end(), floor.libraries.begin(),
                        floor.libraries.end(), std::inserter(onlyProgram, onlyProgram.end()));
    std::set_difference(floor.libraries.begin(), floor.libraries.end(), program.libraries.begin(),
                        program.libraries.end(), std::inserter(onlyFloor, onlyFloor.end()));
    std::printf("  mapped by the program only: %s\n", Joined(onlyProgram).c_str());
    std::printf("  mapped by the floor only:   %s\n", Joined(onlyFloor).c_str());
}

bool RunPlatform(const Platform& platform, int runs, const fs::path& folder, const std::string& programPath)
{
    const std::vector<std::string> program = {programPath};
    const std::vector<std::string> floor = {QUIL_FLOOR_PATH, QUIL_DATA_PATH};
    std::vector<double> programPeak, floorPeak, programResident, floorResident, peakRatio, residentRatio;
    std::optional<Memory> lastProgram, lastFloor;
    for (int run = 0; run < runs; ++run) {
        // By turns, so that the machine's load falls on both alike.
        const bool programFirst = run % 2 == 0;
        std::optional<Memory> first = Measure(programFirst ? program : floor, platform, folder);
        std::optional<Memory> second = Measure(programFirst ? floor : program, platform, folder);
        std::optional<Memory>& p = programFirst ? first : second;
        std::optional<Memory>& f = programFirst ? second : first;
        if (!p || !f) {
            std::printf("%s: %s did not settle at start-up\n", platform.name.c_str(), !p ? "the program" : "the floor");
            return false;
        }
        programPeak.push_back(p->peakKb / 1024.0);
        floorPeak.push_back(f->peakKb / 1024.0);
        programResident.push_back(p->residentKb / 1024.0);
        floorResident.push_back(f->residentKb / 1024.0);
        peakRatio.push_back(static_cast<double>(p->peakKb) / f->peakKb);
        residentRatio.push_back(static_cast<double>(p->residentKb) / f->residentKb);
        lastProgram = p;
        lastFloor = f;
    }
    std::printf("%s, median of %d runs of %s:\n", platform.name.c_str(), runs, programPath.c_str());
    std::printf("  peak (VmHWM):     program %6.1f MB  floor %6.1f MB  ratio %.2f\n", Median(programPeak),
                Median(floorPeak), Median(peakRatio));
    std::printf("  resident (VmRSS): program %6.1f MB  floor %6.1f MB  ratio %.2f\n", Median(programResident),
                Median(floorResident), Median(residentRatio));
    PrintDifference(*lastProgram, *lastFloor);
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    int runs = 5;
    std::string display;
    std::string program = QUIL_PROGRAM_PATH;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc)
            runs = std::max(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--display") == 0 && i + 1 < argc)
            display = argv[++i];
        else if (std::strcmp(argv[i], "--program") == 0 && i + 1 < argc)
            program = argv[++i];
        else {
            std::fputs("Usage: quil_startup_memory [--runs N] [--display :N] [--program PATH]\n", stderr);
            return 2;
        }
    }
    // A folder of its own: the program lists the scenarios where it starts.
    char pattern[] = "/tmp/quil-startup-XXXXXX";
    if (!mkdtemp(pattern)) {
        std::perror("quil_startup_memory: mkdtemp");
        return 2;
    }
    const fs::path folder = pattern;
    // Neither side talks to an accessibility bus or reads a theme of the desktop's.
    const std::vector<std::string> common = {"QT_ACCESSIBILITY=0", "QT_QPA_PLATFORMTHEME=", "LANG=C.UTF-8",
                                             "LANGUAGE=", "LC_ALL=", "LC_MESSAGES="};
    std::vector<Platform> platforms = {{"offscreen", common}};
    platforms.front().environment.push_back("QT_QPA_PLATFORM=offscreen");
    if (!display.empty()) {
        Platform x{"X display " + display, common};
        x.environment.push_back("QT_QPA_PLATFORM=xcb");
        x.environment.push_back("DISPLAY=" + display);
        platforms.push_back(x);
    }
    bool good = true;
    for (const Platform& platform : platforms)
        good = RunPlatform(platform, runs, folder, program) && good;
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    return good ? 0 : 1;
}
