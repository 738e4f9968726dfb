// What one bar measured with one number of clients.
#pragma once

#include <string>
#include <vector>

#include "ProcessUsage.h"

struct BarFigures {
    std::string bar;
    int clients = 0;
    // Why the bar could not be measured; empty when it was.
    std::string failure;
    MemoryUse memory;
    // CPU ticks (the kernel's count, ticksPerSecond a second) and context switches over the idle window.
    long long idleTicks = -1;
    long long idleSwitches = -1;
    int idleSeconds = 0;
    long ticksPerSecond = 100;
    // CPU ticks over `cycles` show and hide cycles.
    long long cycleTicks = -1;
    int cycles = 0;
    // Pointer at the edge -> bar shown, one entry per try that showed it; `showMisses` did not.
    std::vector<double> showMs;
    int showMisses = 0;
    // Pointer away -> bar hidden.
    std::vector<double> hideMs;
    int hideMisses = 0;
    // New client mapped -> the bar's pixels changed.
    std::vector<double> newClientMs;
    int newClientMisses = 0;
};

struct Spread {
    double min = 0, median = 0, max = 0;
};

// Min, median and max of `samples` (all 0 when there are none).
Spread SpreadOf(std::vector<double> samples);

// Waits `seconds` and fills the idle figures with the CPU ticks and context switches of process `pid`
// meanwhile.
void MeasureIdle(pid_t pid, int seconds, BarFigures& figures);
