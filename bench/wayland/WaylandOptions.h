// What one run of bench_wayland measures and where it writes its report.
#pragma once

#include <string>
#include <vector>

struct WaylandOptions {
    // Long enough that a bar waking a few times a second shows up in the kernel's 10 ms CPU accounting.
    int idleSeconds = 30;
    int cycles = 20;
    // Pointer moves timed for each way of moving it.
    int pointerTries = 20;
    std::vector<int> clientCounts{20, 200};
    // Where the report goes as Markdown; empty: printed only.
    std::string markdownPath;
    // The X11 benchmark's page, whose tint2 figures the goals on CPU and memory are judged against.
    std::string x11PagePath;
    bool quick = false;
};

// Options: --quick (a short run for checking the benchmark itself; also DRAVLEN_BENCH_QUICK=1),
// --idle-seconds=N, --clients=N (that number only), --cycles=N, --markdown=FILE, --x11-page=FILE. False
// with `error` set on anything else.
bool ParseWaylandOptions(int argc, char** argv, WaylandOptions& options, std::string& error);
