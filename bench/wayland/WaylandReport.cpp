#include "WaylandReport.h"

#include <cstdio>
#include <sstream>

#include "Compositor.h"
#include "X11Reference.h"

namespace {

constexpr double kKiBPerMiB = 1024.0;
constexpr double kMillisecondsPerSecond = 1000.0;
// The X11 benchmark's goals: latencies at most kFloorFactor times the floor client's median, CPU per cycle
// at most 1 / kCycleDivisor of tint2's (in ticks), unique memory at most kUniqueNumerator /
// kUniqueDenominator of tint2's (in KiB).
constexpr double kFloorFactor = 1.5;
constexpr long long kCycleDivisor = 2;
constexpr long kUniqueNumerator = 3;
constexpr long kUniqueDenominator = 4;

std::string Fixed(double value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

std::string SpreadText(const std::vector<double>& samples, int misses = 0) {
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

WaylandVerdict LatencyVerdict(const std::string& what, const std::vector<double>& ours, int misses,
                              const std::vector<double>& floor, int clients) {
    const double o = Median(ours), f = Median(floor);
    const bool met = o >= 0 && f > 0 && misses == 0 && o <= kFloorFactor * f;
    return {what + " at most 1.5 x the floor's, " + std::to_string(clients) + " clients",
            "median " + Fixed(o, 2) + " ms against " + Fixed(f, 2) + " ms (" + Ratio(o, f) + " x)", met};
}

WaylandVerdict CycleVerdict(const BarFigures& dravlen, const std::optional<Tint2Figures>& tint2) {
    WaylandVerdict verdict{"CPU per show and hide cycle at most half of tint2's (on X11), " +
                               std::to_string(dravlen.clients) + " clients",
                           "", false};
    if (!tint2 || tint2->cycles == 0) {
        verdict.finding = "not judged: no tint2 figures from the X11 benchmark's page";
        return verdict;
    }
    // ours / ourCycles <= theirs / (2 theirCycles), in whole ticks.
    verdict.met = dravlen.cycleTicks >= 0 &&
                  kCycleDivisor * dravlen.cycleTicks * tint2->cycles <= tint2->cycleTicks * dravlen.cycles;
    verdict.finding = CycleText(dravlen) + " ms against " +
                      Fixed(static_cast<double>(tint2->cycleTicks) * kMillisecondsPerSecond /
                                static_cast<double>(dravlen.ticksPerSecond) / tint2->cycles,
                            2) +
                      " (" + std::to_string(tint2->cycleTicks) + " ticks / " + std::to_string(tint2->cycles) +
                      ") ms";
    return verdict;
}

WaylandVerdict UniqueVerdict(const BarFigures& dravlen, const std::optional<Tint2Figures>& tint2) {
    WaylandVerdict verdict{"private memory (USS) at most 0.75 x tint2's (on X11), " +
                               std::to_string(dravlen.clients) + " clients",
                           "", false};
    if (!tint2) {
        verdict.finding = "not judged: no tint2 figures from the X11 benchmark's page";
        return verdict;
    }
    const long ours = dravlen.memory.uniqueKiB, theirs = tint2->uniqueKiB;
    verdict.met = ours > 0 && theirs > 0 && kUniqueDenominator * ours <= kUniqueNumerator * theirs;
    verdict.finding = MiB(ours) + " MiB against " + MiB(theirs) + " MiB (" +
                      Ratio(static_cast<double>(ours), static_cast<double>(theirs)) + " x)";
    return verdict;
}

WaylandVerdict IdleVerdict(const BarFigures& dravlen) {
    return {"idle: no wake-ups (CPU ticks 0, context switches 0), " + std::to_string(dravlen.clients) +
                " clients",
            IdleText(dravlen) + " switches over " + std::to_string(dravlen.idleSeconds) + " s",
            dravlen.idleTicks == 0 && dravlen.idleSwitches == 0};
}

}  // namespace

std::string FiguresTable(const std::vector<BarFigures>& figures) {
    std::ostringstream table;
    table << "| bar | clients | RSS / PSS / USS, MiB | idle: CPU ticks (ms), context switches | CPU per show "
             "and hide, ms | edge -> presented, ms | away -> hidden, ms |\n"
          << "|---|---:|---:|---:|---:|---|---|\n";
    for (const BarFigures& f : figures) {
        table << "| " << f.bar << " | " << f.clients << " | ";
        if (!f.failure.empty()) {
            table << "not measured: " << f.failure << " | | | | |\n";
            continue;
        }
        table << MiB(f.memory.residentKiB) << " / " << MiB(f.memory.proportionalKiB) << " / "
              << MiB(f.memory.uniqueKiB) << " | " << IdleText(f) << " | " << CycleText(f) << " | "
              << SpreadText(f.showMs, f.showMisses) << " | " << SpreadText(f.hideMs, f.hideMisses) << " |\n";
    }
    return table.str();
}

std::string RatiosTable(const std::vector<BarFigures>& figures) {
    std::ostringstream table;
    table << "| clients | edge -> presented | away -> hidden | CPU per cycle | USS |\n"
          << "|---:|---:|---:|---:|---:|\n";
    for (const int clients : ClientCounts(figures)) {
        const BarFigures* dravlen = Find(figures, "Dravlen", clients);
        const BarFigures* floor = Find(figures, "floor", clients);
        if (dravlen == nullptr || floor == nullptr) continue;
        table << "| " << clients << " | " << Ratio(Median(dravlen->showMs), Median(floor->showMs)) << " | "
              << Ratio(Median(dravlen->hideMs), Median(floor->hideMs)) << " | "
              << Ratio(CycleMs(*dravlen), CycleMs(*floor)) << " | "
              << Ratio(static_cast<double>(dravlen->memory.uniqueKiB),
                       static_cast<double>(floor->memory.uniqueKiB))
              << " |\n";
    }
    return table.str();
}

std::string PointerMovesText(const PointerMoveFigures& moves) {
    if (!moves.failure.empty()) return "- not measured: " + moves.failure + "\n";
    return "- virtual pointer (`zwlr_virtual_pointer_v1.motion_absolute` and `frame`): " +
           SpreadText(moves.virtualPointerMs) +
           " ms\n- `swaymsg seat seat0 cursor set X Y`: " + SpreadText(moves.swaymsgMs) + " ms\n";
}

std::vector<WaylandVerdict> JudgeGoals(const std::vector<BarFigures>& figures,
                                       const std::string& x11PagePath) {
    std::vector<WaylandVerdict> verdicts;
    for (const int clients : ClientCounts(figures)) {
        const BarFigures* dravlen = Find(figures, "Dravlen", clients);
        const BarFigures* floor = Find(figures, "floor", clients);
        if (dravlen == nullptr || floor == nullptr) continue;
        const std::optional<Tint2Figures> tint2 =
            x11PagePath.empty() ? std::nullopt : Tint2FiguresFrom(x11PagePath, clients);
        verdicts.push_back(LatencyVerdict("edge -> presented", dravlen->showMs, dravlen->showMisses,
                                          floor->showMs, clients));
        verdicts.push_back(
            LatencyVerdict("away -> hidden", dravlen->hideMs, dravlen->hideMisses, floor->hideMs, clients));
        verdicts.push_back(CycleVerdict(*dravlen, tint2));
        verdicts.push_back(UniqueVerdict(*dravlen, tint2));
        verdicts.push_back(IdleVerdict(*dravlen));
    }
    return verdicts;
}

std::string VerdictList(const std::vector<WaylandVerdict>& verdicts) {
    std::ostringstream list;
    for (const WaylandVerdict& v : verdicts)
        list << "- "
             << (v.met                                 ? "met"
                 : v.finding.starts_with("not judged") ? "not judged"
                                                       : "**missed**")
             << ": " << v.goal << ": " << v.finding << "\n";
    if (verdicts.empty()) list << "- not judged: a bar could not be measured\n";
    return list.str();
}

std::string MarkdownPage(const std::vector<BarFigures>& figures, const PointerMoveFigures& moves,
                         const std::vector<std::string>& machine, const WaylandOptions& options) {
    std::ostringstream page;
    page
        << "# Dravlen against the floor client on a Wayland compositor (sway)\n\n"
        << "Written by `bench_wayland` (`make bench`); run it again rather than editing this page.\n\n"
        << "## Method\n\n"
        << "For each number of clients, each bar runs alone on a fresh headless sway (one output, "
        << kOutputWidth << " x " << kOutputHeight << " at " << kRefreshHz
        << " Hz: a change waits at most 1 ms for the next frame, so that the figures show the bars' own "
           "time rather than a 60 Hz display's wait; pixman renderer) holding that many xdg toplevels "
           "(app id `"
        << kClientAppId
        << "`, titles `Client 1` to `Client N`, one client connection, 160 x 100 pixels each, floating in "
           "the middle of the screen). The **floor** client (`wayland_floor`, built with the benchmark) is "
           "the least any Wayland bar can do: one layer surface on the top layer along the bottom edge, 30 "
           "pixels high, with both its pictures drawn in shared memory before it starts; hidden it shows a "
           "clear picture with a 1-pixel input strip along the bottom row; on the pointer's enter it "
           "attaches the bar's picture with the whole surface as input and commits, on the pointer's leave "
           "the clear picture and the strip again. Dravlen is `dravlen --wayland` with a fresh profile and "
           "configuration, as the tests start it. The benchmark moves the pointer with its own virtual "
           "pointer and watches the bottom 48 rows of the output with screen copies of its own "
           "(`zwlr_screencopy_manager_v1.capture_output_region`, `copy_with_damage`, two requests always "
           "waiting so that every commit that changed the output is copied; the headless output draws the "
           "pointer into its frames, a few pixels of the band while the pointer is on the bottom row):\n\n"
        << "- **edge -> presented**: the pointer jumps from a quarter of the screen's height to the bottom "
           "row; the time from just before the motion is sent until the commit of the first output frame "
           "whose band shows the bar (the screen copy's `ready` time, on the monotonic clock): the bar "
           "hearing of the pointer, drawing and committing its surface, and sway composing and committing "
           "the frame. The bar's pixels are those where the band with the bar shown and settled differs "
           "from the band before it first showed; a frame shows the bar when at most 2% of them are "
           "otherwise. **away -> hidden**: the pointer then goes back; the time until the first frame in "
           "which at most 2% of the bar's pixels are still as shown (gone, rather than back to the band "
           "before: Dravlen's indicator line comes back later). Each move starts from a settled output (no "
           "frame for 100 ms). "
        << options.cycles << " cycles; medians, with min - max.\n"
        << "- **CPU per show and hide**: the bar's utime + stime (in the kernel's 10 ms ticks) over all the "
           "cycles, divided by their number.\n"
        << "- **RSS / PSS / USS**: `/proc/PID/smaps_rollup` after the cycles: resident, proportional (shared "
           "pages divided among their users) and unique (private pages) memory.\n"
        << "- **idle**: CPU ticks and context switches of every thread of the bar over "
        << options.idleSeconds
        << " s with the pointer resting away from the edge and the bar hidden; compared as the kernel counts "
           "them.\n\n"
        << "A bar that ends by itself during its run is not measured; its row says what it wrote last.\n\n"
        << "The goals are the X11 benchmark's. Those on CPU per cycle and private memory are against tint2, "
           "an X11 bar without a counterpart here: they are judged against tint2's figures for the same "
           "number of clients on the X11 benchmark's page (`native-benchmark.md`), written just before in "
           "the same `make bench`.\n\n"
        << "## How long a pointer move takes to reach a client\n\n"
        << "From just before the move until the benchmark's own 8 x 8 layer surface in the top left corner "
           "reads the pointer's enter event (read after the move's own roundtrip to sway: an upper bound), "
        << options.pointerTries
        << " moves each; the benchmark moves the pointer the faster way, the virtual pointer:\n\n"
        << PointerMovesText(moves) << "\n## Machine\n\n";
    for (const std::string& line : machine) page << "- " << line << "\n";
    page
        << "\n## Figures\n\n"
        << FiguresTable(figures) << "\n## Dravlen's figures over the floor client's\n\n"
        << RatiosTable(figures) << "\n## Goals\n\n"
        << VerdictList(JudgeGoals(figures, options.x11PagePath))
        << "\nWhere a show's and a hide's time goes on Wayland, measured, is in `wayland-show-profile.md`.\n";
    return page.str();
}
