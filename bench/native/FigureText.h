// What the benchmarks' pages say of a bar's figures, shared by the X11 and the Wayland benchmark: the
// figures as text, Dravlen's ratios, and the goals judged alike on both.
#pragma once

#include <string>
#include <vector>

#include "BarFigures.h"

struct GoalVerdict {
    std::string goal;
    std::string finding;
    bool met = false;
};

// The goals: latencies at most kFloorFactor times the floor client's median, CPU per cycle at most
// 1 / kCycleDivisor of tint2's (in ticks), unique memory at most kUniqueNumerator / kUniqueDenominator of
// tint2's (in KiB).
inline constexpr double kFloorFactor = 1.5;
inline constexpr long long kCycleDivisor = 2;
inline constexpr long kUniqueNumerator = 3;
inline constexpr long kUniqueDenominator = 4;

std::string Fixed(double value, int decimals);
// "median (min - max)", with the misses counted after it.
std::string SpreadText(const std::vector<double>& samples, int misses = 0);
std::string MiB(long kib);
double TicksToMs(long long ticks, const BarFigures& f);
std::string IdleText(const BarFigures& f);
// CPU per show and hide cycle in ms; -1 when unknown.
double CycleMs(const BarFigures& f);
std::string CycleText(const BarFigures& f);
// The measured figures of `bar` with `clients` clients; null when there are none.
const BarFigures* Find(const std::vector<BarFigures>& figures, const std::string& bar, int clients);
// The numbers of clients, in the order the figures hold them.
std::vector<int> ClientCounts(const std::vector<BarFigures>& figures);
std::string Ratio(double ours, double theirs);
// The samples' median; -1 for none.
double Median(const std::vector<double>& samples);

GoalVerdict LatencyVerdict(const std::string& what, const std::vector<double>& ours, int misses,
                           const std::vector<double>& floor, int clients);
GoalVerdict IdleVerdict(const BarFigures& dravlen);
// The verdicts as a Markdown list; a finding that begins "not judged" is listed so.
std::string VerdictList(const std::vector<GoalVerdict>& verdicts);
