/*
 * Prints the usual tabular console report while recording each benchmark's median aggregate (its
 * real and CPU time in nanoseconds, and its counters) for a summary to read back through find. A
 * run that reports an error sets the failed flag and is not recorded. runBenchmarks below drives
 * the library with this reporter, so find gives results only after it returns.
 */
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

// The console report, keeping every median for the summary.
class MedianKeepingReporter : public benchmark::ConsoleReporter {
public:
    struct Median {
        double nanoseconds;
        double cpuNanoseconds;
        std::map<std::string, double> counters;
    };

    MedianKeepingReporter()
        : benchmark::ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run> &runs) override {
        for (const Run &run : runs) {
            if (run.error_occurred) {
                failed = true;
                continue;
            }
            // Single iterations and the other aggregates, such as the mean, are skipped; only the
            // run named "median" is kept.
            if (run.run_type != Run::RT_Aggregate || run.aggregate_name != "median")
                continue;
            // Times are converted to nanoseconds: an adjusted time of 2.5 in microseconds becomes
            // 2500.
            Median median{run.GetAdjustedRealTime() * nanosecondsPer(run.time_unit),
                          run.GetAdjustedCPUTime() * nanosecondsPer(run.time_unit),
                          {}};
            for (const auto &[name, counter] : run.counters)
                median.counters[name] = counter.value;
            // A later median under the same function name replaces the earlier one.
            medians[run.run_name.function_name] = median;
        }
        // The console report is printed for all runs, including the failed ones.
        benchmark::ConsoleReporter::ReportRuns(runs);
    }

    // Null when no median was recorded under that name.
    const Median *find(const std::string &name) const {
        const auto it = medians.find(name);
        return it == medians.end() ? nullptr : &it->second;
    }

    // Whether a benchmark reported an error.
    bool failed = false;

private:
    static double nanosecondsPer(benchmark::TimeUnit unit) {
        switch (unit) {
        case benchmark::kSecond:
            return 1e9;
        case benchmark::kMillisecond:
            return 1e6;
        case benchmark::kMicrosecond:
            return 1e3;
        case benchmark::kNanosecond:
            // Nanoseconds, and any unit not listed, need no scaling.
            break;
        }
        return 1.0;
    }

    std::map<std::string, Median> medians;
};

// Runs the benchmarks the command line selects, reporting through `reporter`. False when the
// command line holds options the benchmark library does not know.
inline bool runBenchmarks(int &argc, char **argv, MedianKeepingReporter &reporter) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return false;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return true;
}
