#include "Report.h"

#include <cstdio>
#include <sstream>

namespace {

constexpr double kKiBPerMiB = 1024.0;
constexpr double kMillisecondsPerSecond = 1000.0;
// Show latency at least this many times lower than tint2's.
constexpr double kShowLatencyFactor = 10.0;
// Resident memory at most this share of tint2's, with this many clients.
constexpr double kResidentShare = 0.5;
constexpr int kResidentGoalClients = 200;

std::string Fixed(double value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

std::string SpreadText(const std::vector<double>& samples, int misses) {
    const Spread spread = SpreadOf(samples);
    std::string text = samples.empty() ? std::string("none")
                                       : Fixed(spread.min, 2) + " / " + Fixed(spread.median, 2) + " / " +
                                             Fixed(spread.max, 2);
    if (misses > 0) text += " (" + std::to_string(misses) + " missed)";
    return text;
}

std::string IdleText(const BarFigures& f) {
    if (f.idleCpuSeconds < 0) return "unknown";
    return Fixed(f.idleCpuSeconds * kMillisecondsPerSecond, 0) + " ms (" +
           Fixed(100.0 * f.idleCpuSeconds / f.idleSeconds, 3) + " %)";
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

GoalVerdict ShowVerdict(const BarFigures& dravlen, const BarFigures& tint2) {
    const double ours = SpreadOf(dravlen.showMs).median, theirs = SpreadOf(tint2.showMs).median;
    const bool met = !dravlen.showMs.empty() && !tint2.showMs.empty() && dravlen.showMisses == 0 &&
                     ours * kShowLatencyFactor <= theirs;
    return {"show latency at least 10x lower than tint2's, " + std::to_string(dravlen.clients) + " clients",
            "median " + Fixed(ours, 2) + " ms against " + Fixed(theirs, 2) + " ms (tint2's over Dravlen's: " +
                (ours > 0 ? Fixed(theirs / ours, 2) : std::string("n/a")) + ", at least 10 wanted)",
            met};
}

GoalVerdict IdleVerdict(const BarFigures& dravlen, const BarFigures& tint2) {
    const bool met = dravlen.idleCpuSeconds >= 0 && dravlen.idleCpuSeconds <= tint2.idleCpuSeconds;
    return {"idle CPU no higher than tint2's, " + std::to_string(dravlen.clients) + " clients",
            IdleText(dravlen) + " against " + IdleText(tint2), met};
}

GoalVerdict ResidentVerdict(const BarFigures& dravlen, const BarFigures& tint2) {
    const bool met = dravlen.residentKiB > 0 && dravlen.residentKiB <= kResidentShare * tint2.residentKiB;
    return {"resident memory at most half of tint2's, " + std::to_string(dravlen.clients) + " clients",
            Fixed(dravlen.residentKiB / kKiBPerMiB, 1) + " MiB against " +
                Fixed(tint2.residentKiB / kKiBPerMiB, 1) + " MiB",
            met};
}

}  // namespace

std::string FiguresTable(const std::vector<BarFigures>& figures) {
    std::ostringstream table;
    table << "| bar | clients | resident memory | CPU while idle | edge -> shown, ms (min / median / max) | "
             "new client -> drawn, ms (min / median / max) |\n"
          << "|---|---:|---:|---:|---|---|\n";
    for (const BarFigures& f : figures) {
        table << "| " << f.bar << " | " << f.clients << " | ";
        if (!f.failure.empty()) {
            table << "not measured: " << f.failure << " | | | |\n";
            continue;
        }
        table << Fixed(f.residentKiB / kKiBPerMiB, 1) << " MiB | " << IdleText(f) << " over " << f.idleSeconds
              << " s | " << SpreadText(f.showMs, f.showMisses) << " | "
              << SpreadText(f.newClientMs, f.newClientMisses) << " |\n";
    }
    return table.str();
}

std::vector<GoalVerdict> JudgeGoals(const std::vector<BarFigures>& figures) {
    std::vector<GoalVerdict> verdicts;
    for (const int clients : ClientCounts(figures)) {
        const BarFigures* dravlen = Find(figures, "Dravlen", clients);
        const BarFigures* tint2 = Find(figures, "tint2", clients);
        if (dravlen == nullptr || tint2 == nullptr) continue;
        verdicts.push_back(ShowVerdict(*dravlen, *tint2));
        verdicts.push_back(IdleVerdict(*dravlen, *tint2));
        if (clients == kResidentGoalClients) verdicts.push_back(ResidentVerdict(*dravlen, *tint2));
    }
    return verdicts;
}

std::string VerdictList(const std::vector<GoalVerdict>& verdicts) {
    std::ostringstream list;
    for (const GoalVerdict& v : verdicts)
        list << "- " << (v.met ? "met" : "**missed**") << ": " << v.goal << ": " << v.finding << "\n";
    if (verdicts.empty()) list << "- not judged: a bar could not be measured\n";
    return list.str();
}

std::string MarkdownPage(const std::vector<BarFigures>& figures, const std::vector<std::string>& machine,
                         const BenchOptions& options) {
    std::ostringstream page;
    page << "# Dravlen against tint2 on a real X display\n\n"
         << "Written by `bench_native` (`make bench`); run it again rather than editing this page.\n\n"
         << "## Method\n\n"
         << "For each number of clients, each bar runs alone with openbox on a fresh Xvfb display "
         << "(1280 x 1024, 24 bits) holding that many real clients: small Xlib windows, each on an X "
         << "connection of its own. Dravlen is `dravlen-desktop --native` with a fresh profile; tint2 runs "
         << "one bottom panel holding a task bar, hiding at its fastest setting "
         << "(`autohide_show_timeout = 0`, `autohide_hide_timeout = 0.1`, `autohide_height = 2`). "
         << "The benchmark's own X connection moves the pointer with XTest and takes the time as each X "
         << "event arrives:\n\n"
         << "- **edge -> shown**: the pointer jumps from mid-screen to the bottom row; the time until the "
         << "bar's window is mapped at its full height (Dravlen maps its override-redirect bar window; tint2 "
         << "resizes its panel from the 2-pixel strip to its full 30 pixels: the window's MapNotify or "
         << "ConfigureNotify). The pointer then goes back mid-screen and the bar hides before the next of "
         << options.showTries << " tries.\n"
         << "- **resident memory**: VmRSS of the bar's process after the clients are shown and the bar has "
         << "shown.\n"
         << "- **CPU while idle**: utime + stime of the bar's process over " << options.idleSeconds
         << " s with the pointer resting mid-screen and the bar hidden (the kernel counts in 10 ms ticks).\n"
         << "- **new client -> drawn**: with the bar shown and the pointer resting on it, one more client is "
         << "mapped; the time until the bar's pixels differ from before. XDamage on the bar's window wakes "
         << "the benchmark at each repaint, which then compares the bar's whole picture (XGetImage); the "
         << "client is then destroyed and the bar left to settle; " << options.newClientTries << " tries. "
         << "A miss is a try without any change of the bar's pixels within 3 s: the new button may lie "
         << "beyond the part of a full bar in view, and clients without icons all get the same one.\n\n"
         << "## Machine\n\n";
    for (const std::string& line : machine) page << "- " << line << "\n";
    page << "\n## Figures\n\n"
         << FiguresTable(figures) << "\n## Goals\n\n"
         << VerdictList(JudgeGoals(figures));
    return page.str();
}
