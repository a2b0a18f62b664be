// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Times a program beside its floor in the same iterations: each iteration runs
// both once, in turns first, so that neither always finds the caches warmed by
// the other. The program's time is the iteration's (use UseManualTime); the
// counter "ratio" is the program's time over the floor's, computed from the
// same iterations, and a second counter gives the floor's time per iteration.

#include <benchmark/benchmark.h>

#include <chrono>

namespace quil::bench {

using Clock = std::chrono::steady_clock;

// Seconds since start; the callables time only what they measure with it.
inline double SecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// program and floor return the seconds they took.
template <class Program, class Floor>
void TimeBesideFloor(benchmark::State& state, Program program, Floor floor, const char* floorCounter = "floor_ms",
                     double floorUnitsPerSecond = 1e3)
{
    double programTime = 0;
    double floorTime = 0;
    bool floorFirst = false;
    for (auto _ : state) {
        double programSeconds = 0;
        double floorSeconds = 0;
        if (floorFirst) {
            floorSeconds = floor();
            programSeconds = program();
        } else {
            programSeconds = program();
            floorSeconds = floor();
        }
        floorFirst = !floorFirst;
        state.SetIterationTime(programSeconds);
        programTime += programSeconds;
        floorTime += floorSeconds;
    }
    state.counters[floorCounter] =
        benchmark::Counter(floorTime * floorUnitsPerSecond / static_cast<double>(state.iterations()));
    state.counters["ratio"] = floorTime > 0 ? programTime / floorTime : 0;
}

}  // namespace quil::bench
