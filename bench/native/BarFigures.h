// What one bar measured with one number of clients.
#pragma once

#include <string>
#include <vector>

struct BarFigures {
    std::string bar;
    int clients = 0;
    // Why the bar could not be measured; empty when it was.
    std::string failure;
    long residentKiB = -1;
    double idleCpuSeconds = -1;
    int idleSeconds = 0;
    // Pointer at the edge -> bar shown, one entry per try that showed it; `showMisses` did not.
    std::vector<double> showMs;
    int showMisses = 0;
    // New client mapped -> the bar's pixels changed.
    std::vector<double> newClientMs;
    int newClientMisses = 0;
};

struct Spread {
    double min = 0, median = 0, max = 0;
};

// Min, median and max of `samples` (all 0 when there are none).
Spread SpreadOf(std::vector<double> samples);
