#include "WaylandReport.h"

#include <sstream>

#include "Compositor.h"
#include "X11Reference.h"

namespace {

GoalVerdict CycleVerdict(const BarFigures& dravlen, const std::optional<Tint2Figures>& tint2) {
    GoalVerdict verdict{"CPU per show and hide cycle at most half of tint2's (on X11), " +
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
                      Fixed(TicksToMs(tint2->cycleTicks, dravlen) / tint2->cycles, 2) + " (" +
                      std::to_string(tint2->cycleTicks) + " ticks / " + std::to_string(tint2->cycles) +
                      ") ms";
    return verdict;
}

GoalVerdict UniqueVerdict(const BarFigures& dravlen, const std::optional<Tint2Figures>& tint2) {
    GoalVerdict verdict{"private memory (USS) at most 0.75 x tint2's (on X11), " +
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

std::vector<GoalVerdict> JudgeGoals(const std::vector<BarFigures>& figures, const std::string& x11PagePath) {
    std::vector<GoalVerdict> verdicts;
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
