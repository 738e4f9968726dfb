#include "FigureText.h"

#include <cstdio>
#include <sstream>

namespace {

constexpr double kKiBPerMiB = 1024.0;
constexpr double kMillisecondsPerSecond = 1000.0;

}  // namespace

std::string Fixed(double value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

std::string SpreadText(const std::vector<double>& samples, int misses) {
    const Spread spread = SpreadOf(samples);
    std::string text = samples.empty() ? std::string("none")
                                       : Fixed(spread.median, 2) + " (" + Fixed(spread.min, 2) + " - " +
                                             Fixed(spread.max, 2) + ")";
    if (misses > 0) text += " (" + std::to_string(misses) + " missed)";
    return text;
}

std::string MiB(long kib) {
    return kib < 0 ? std::string("?") : Fixed(kib / kKiBPerMiB, 2);
}

double TicksToMs(long long ticks, const BarFigures& f) {
    return static_cast<double>(ticks) * kMillisecondsPerSecond / static_cast<double>(f.ticksPerSecond);
}

std::string IdleText(const BarFigures& f) {
    if (f.idleTicks < 0) return "unknown";
    return std::to_string(f.idleTicks) + " (" + Fixed(TicksToMs(f.idleTicks, f), 0) + " ms), " +
           (f.idleSwitches < 0 ? std::string("?") : std::to_string(f.idleSwitches));
}

double CycleMs(const BarFigures& f) {
    return f.cycles > 0 && f.cycleTicks >= 0 ? TicksToMs(f.cycleTicks, f) / f.cycles : -1;
}

std::string CycleText(const BarFigures& f) {
    if (f.cycleTicks < 0) return "unknown";
    return Fixed(CycleMs(f), 2) + " (" + std::to_string(f.cycleTicks) + " ticks / " +
           std::to_string(f.cycles) + ")";
}

const BarFigures* Find(const std::vector<BarFigures>& figures, const std::string& bar, int clients) {
    for (const BarFigures& f : figures)
        if (f.bar == bar && f.clients == clients && f.failure.empty()) return &f;
    return nullptr;
}

std::vector<int> ClientCounts(const std::vector<BarFigures>& figures) {
    std::vector<int> counts;
    for (const BarFigures& f : figures)
        if (counts.empty() || counts.back() != f.clients) counts.push_back(f.clients);
    return counts;
}

std::string Ratio(double ours, double theirs) {
    return ours >= 0 && theirs > 0 ? Fixed(ours / theirs, 2) : std::string("n/a");
}

double Median(const std::vector<double>& samples) {
    return samples.empty() ? -1 : SpreadOf(samples).median;
}

GoalVerdict LatencyVerdict(const std::string& what, const std::vector<double>& ours, int misses,
                           const std::vector<double>& floor, int clients) {
    const double o = Median(ours), f = Median(floor);
    const bool met = o >= 0 && f > 0 && misses == 0 && o <= kFloorFactor * f;
    return {what + " at most 1.5 x the floor's, " + std::to_string(clients) + " clients",
            "median " + Fixed(o, 2) + " ms against " + Fixed(f, 2) + " ms (" + Ratio(o, f) + " x)", met};
}

GoalVerdict IdleVerdict(const BarFigures& dravlen) {
    return {"idle: no wake-ups (CPU ticks 0, context switches 0), " + std::to_string(dravlen.clients) +
                " clients",
            IdleText(dravlen) + " switches over " + std::to_string(dravlen.idleSeconds) + " s",
            dravlen.idleTicks == 0 && dravlen.idleSwitches == 0};
}

std::string VerdictList(const std::vector<GoalVerdict>& verdicts) {
    std::ostringstream list;
    for (const GoalVerdict& v : verdicts)
        list << "- "
             << (v.met                                 ? "met"
                 : v.finding.starts_with("not judged") ? "not judged"
                                                       : "**missed**")
             << ": " << v.goal << ": " << v.finding << "\n";
    if (verdicts.empty()) list << "- not judged: a bar could not be measured\n";
    return list.str();
}
