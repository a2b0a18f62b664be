// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The benchmarks' one main: runs those asked for and ends with each one's
// ratio of program to floor, the median over the repetitions
// (--benchmark_repetitions). Each benchmark makes its own data when it first
// runs, so listing them (--benchmark_list_tests) does no work.

#include <algorithm>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace {

// Keeps, for each benchmark, its ratio counters from every repetition,
// leaving out the aggregates (mean, median, stddev, cv).
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred)
                continue;
            const std::string name = run.run_name.function_name;
            for (const auto& [counter, value] : run.counters)
                if (counter.starts_with("ratio"))
                    ratios[name + (counter == "ratio" ? "" : " (" + counter + ")")].push_back(value.value);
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

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    for (const auto& [name, ratios] : reporter.ratios)
        std::cout << name << " / floor: " << RatioReporter::Median(ratios) << " (median of " << ratios.size()
                  << (ratios.size() == 1 ? " run)\n" : " runs)\n");
    return 0;
}
