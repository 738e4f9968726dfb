#include "Report.h"

#include <sstream>

namespace {

GoalVerdict CycleVerdict(const BarFigures& dravlen, const BarFigures& tint2) {
    const bool met = dravlen.cycleTicks >= 0 && tint2.cycleTicks >= 0 && dravlen.cycles == tint2.cycles &&
                     kCycleDivisor * dravlen.cycleTicks <= tint2.cycleTicks;
    return {"CPU per show and hide cycle at most half of tint2's, " + std::to_string(dravlen.clients) +
                " clients",
            CycleText(dravlen) + " ms against " + CycleText(tint2) + " ms", met};
}

GoalVerdict UniqueVerdict(const BarFigures& dravlen, const BarFigures& tint2) {
    const long ours = dravlen.memory.uniqueKiB, theirs = tint2.memory.uniqueKiB;
    const bool met = ours > 0 && theirs > 0 && kUniqueDenominator * ours <= kUniqueNumerator * theirs;
    return {"private memory (USS) at most 0.75 x tint2's, " + std::to_string(dravlen.clients) + " clients",
            MiB(ours) + " MiB against " + MiB(theirs) + " MiB (" +
                Ratio(static_cast<double>(ours), static_cast<double>(theirs)) + " x)",
            met};
}

void JudgeOneCount(const BarFigures& dravlen, const BarFigures& floor, const BarFigures& tint2,
                   std::vector<GoalVerdict>& verdicts) {
    const int clients = dravlen.clients;
    verdicts.push_back(
        LatencyVerdict("edge -> shown", dravlen.showMs, dravlen.showMisses, floor.showMs, clients));
    verdicts.push_back(
        LatencyVerdict("away -> hidden", dravlen.hideMs, dravlen.hideMisses, floor.hideMs, clients));
    verdicts.push_back(CycleVerdict(dravlen, tint2));
    verdicts.push_back(LatencyVerdict("new client -> drawn", dravlen.newClientMs, dravlen.newClientMisses,
                                      floor.newClientMs, clients));
    verdicts.push_back(UniqueVerdict(dravlen, tint2));
    verdicts.push_back(IdleVerdict(dravlen));
}

}  // namespace

std::string FiguresTable(const std::vector<BarFigures>& figures) {
    std::ostringstream table;
    table << "| bar | clients | RSS / PSS / USS, MiB | idle: CPU ticks (ms), context switches | CPU per show "
             "and hide, ms | edge -> shown, ms | away -> hidden, ms | new client -> drawn, ms |\n"
          << "|---|---:|---:|---:|---:|---|---|---|\n";
    for (const BarFigures& f : figures) {
        table << "| " << f.bar << " | " << f.clients << " | ";
        if (!f.failure.empty()) {
            table << "not measured: " << f.failure << " | | | | | |\n";
            continue;
        }
        table << MiB(f.memory.residentKiB) << " / " << MiB(f.memory.proportionalKiB) << " / "
              << MiB(f.memory.uniqueKiB) << " | " << IdleText(f) << " | " << CycleText(f) << " | "
              << SpreadText(f.showMs, f.showMisses) << " | " << SpreadText(f.hideMs, f.hideMisses) << " | "
              << SpreadText(f.newClientMs, f.newClientMisses) << " |\n";
    }
    return table.str();
}

std::string RatiosTable(const std::vector<BarFigures>& figures) {
    std::ostringstream table;
    table << "| clients | against | edge -> shown | away -> hidden | CPU per cycle | new client -> drawn | "
             "USS |\n"
          << "|---:|---|---:|---:|---:|---:|---:|\n";
    for (const int clients : ClientCounts(figures)) {
        const BarFigures* dravlen = Find(figures, "Dravlen", clients);
        if (dravlen == nullptr) continue;
        for (const char* other : {"floor", "tint2"}) {
            const BarFigures* o = Find(figures, other, clients);
            if (o == nullptr) continue;
            table << "| " << clients << " | " << other << " | "
                  << Ratio(Median(dravlen->showMs), Median(o->showMs)) << " | "
                  << Ratio(Median(dravlen->hideMs), Median(o->hideMs)) << " | "
                  << Ratio(CycleMs(*dravlen), CycleMs(*o)) << " | "
                  << Ratio(Median(dravlen->newClientMs), Median(o->newClientMs)) << " | "
                  << Ratio(static_cast<double>(dravlen->memory.uniqueKiB),
                           static_cast<double>(o->memory.uniqueKiB))
                  << " |\n";
        }
    }
    return table.str();
}

std::vector<GoalVerdict> JudgeGoals(const std::vector<BarFigures>& figures) {
    std::vector<GoalVerdict> verdicts;
    for (const int clients : ClientCounts(figures)) {
        const BarFigures* dravlen = Find(figures, "Dravlen", clients);
        const BarFigures* floor = Find(figures, "floor", clients);
        const BarFigures* tint2 = Find(figures, "tint2", clients);
        if (dravlen == nullptr || floor == nullptr || tint2 == nullptr) continue;
        JudgeOneCount(*dravlen, *floor, *tint2, verdicts);
    }
    return verdicts;
}

std::string MarkdownPage(const std::vector<BarFigures>& figures, const std::vector<std::string>& machine,
                         const BenchOptions& options) {
    std::ostringstream page;
    page
        << "# Dravlen against the floor client and tint2 on a real X display\n\n"
        << "Written by `bench_native` (`make bench`); run it again rather than editing this page.\n\n"
        << "## Method\n\n"
        << "For each number of clients, each bar runs alone with openbox on a fresh Xvfb display "
        << "(1280 x 1024, 24 bits) holding that many real clients: small Xlib windows, each on an X "
        << "connection of its own. The **floor** client (`bench_floor`, built with the benchmark) is the "
        << "least any X bar can do: a 1-pixel override-redirect strip along the bottom row, and a bar "
        << "window whose picture is already on the server, mapped on the strip's EnterNotify, unmapped on "
        << "its own LeaveNotify and repainted (one box per client) when `_NET_CLIENT_LIST` changes. "
        << "Dravlen is `dravlen-desktop --native` with a fresh profile; tint2 runs one bottom panel holding "
        << "a task bar, hiding at its fastest setting (`autohide_show_timeout = 0`, "
        << "`autohide_hide_timeout = 0.1`, `autohide_height = 2`). The benchmark's own X connection moves "
        << "the pointer with XTest and takes the time as each X event arrives:\n\n"
        << "- **edge -> shown**: the pointer jumps from mid-screen to the bottom row; the time until the "
        << "bar's window is mapped at its full height (an override-redirect window's MapNotify; tint2 "
        << "resizes its panel from the 2-pixel strip to its full 30 pixels: its ConfigureNotify). "
        << "**away -> hidden**: the pointer then goes back mid-screen; the time until the bar is unmapped "
        << "(tint2's includes its 0.1 s timeout). " << options.showTries
        << " cycles; medians, with min - max.\n"
        << "- **CPU per show and hide**: the bar's utime + stime (in the kernel's 10 ms ticks) over all "
        << "the cycles, divided by their number.\n"
        << "- **RSS / PSS / USS**: `/proc/PID/smaps_rollup` after the cycles: resident, proportional (shared "
        << "pages divided among their users) and unique (private pages) memory.\n"
        << "- **idle**: CPU ticks and context switches of every thread of the bar over "
        << options.idleSeconds
        << " s with the pointer resting mid-screen and the bar hidden; compared as the kernel counts them.\n"
        << "- **new client -> drawn**: with the bar shown and the pointer resting on it, one more client is "
        << "mapped; the time until the bar's pixels differ from before. XDamage on the bar's window wakes "
        << "the benchmark at each repaint, which then compares the bar's whole picture (XGetImage); the "
        << "client is then destroyed and the bar left to settle; " << options.newClientTries << " tries. "
        << "A miss is a try without any change of the bar's pixels within 3 s: the new button may lie "
        << "beyond the part of a full bar in view, and clients without icons all get the same one.\n\n"
        << "## Machine\n\n";
    for (const std::string& line : machine) page << "- " << line << "\n";
    page << "\n## Figures\n\n"
         << FiguresTable(figures) << "\n## Dravlen's figures over the others'\n\n"
         << RatiosTable(figures) << "\n## Goals\n\n"
         << VerdictList(JudgeGoals(figures))
         << "\nWhere a show's time goes, stage by stage, is in `native-show-profile.md`.\n";
    return page.str();
}
