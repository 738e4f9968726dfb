// What one run of bench_native measures and where it writes its report.
#pragma once

#include <string>
#include <vector>

// The idle window of the full run: long enough that a bar waking a few times a second shows up in the
// kernel's 10 ms CPU accounting.
constexpr int kIdleWindowSeconds = 30;

struct BenchOptions {
    int idleSeconds = kIdleWindowSeconds;
    int showTries = 20;
    int newClientTries = 10;
    std::vector<int> clientCounts{20, 200};
    // Where the report goes as Markdown; empty: printed only.
    std::string markdownPath;
    bool quick = false;
};

// Options: --quick (a short run for checking the benchmark itself; also DRAVLEN_BENCH_QUICK=1),
// --idle-seconds=N, --clients=N (that number only, for profiling), --show-tries=N, --new-client-tries=N,
// --markdown=FILE. False with `error` set on anything else.
bool ParseBenchOptions(int argc, char** argv, BenchOptions& options, std::string& error);
