#pragma once

#include <benchmark/benchmark.h>

// Marks the run as failed (a check of the benchmark did not hold) and skips this benchmark.
inline bool &benchmarkFailed() {
    static bool failed = false;
    return failed;
}
inline void failBenchmark(benchmark::State &state, const char *why) {
    benchmarkFailed() = true;
    state.SkipWithError(why);
}

// Runs the benchmarks the command line selects; 1 when one of them failed, 2 for a bad option.
inline int runBenchmarks(int argc, char **argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return benchmarkFailed() ? 1 : 0;
}
