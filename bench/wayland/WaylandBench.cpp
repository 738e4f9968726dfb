// bench_wayland: Dravlen on a headless sway side by side with the floor client (see README.md). Ends 77
// (skipped) without figures when sway cannot start, 1 when the floor client or Dravlen could not be
// measured.
#include <fstream>
#include <iostream>

#include "ChildProcess.h"
#include "MachineDescription.h"
#include "WaylandReport.h"
#include "WaylandRun.h"

namespace {

constexpr int kSkipped = 77;
const std::filesystem::path kRunsFolder = BENCH_FOLDER;
constexpr const char* kPackageQuery = "/usr/bin/dpkg-query";

BarFigures MeasureOne(std::unique_ptr<WaylandBar> bar, int clients, const WaylandOptions& options) {
    std::cout << "measuring " << bar->Name() << " with " << clients << " clients" << std::endl;
    const std::filesystem::path folder = kRunsFolder / (bar->Name() + "-" + std::to_string(clients));
    std::filesystem::remove_all(folder);
    WaylandRun run(*bar, clients, options);
    return run.Measure(folder);
}

bool CompositorCannotStart() {
    const SwaySession sway;
    if (sway.Started()) return false;
    std::cout << "bench_wayland: not run: " << sway.Why() << std::endl;
    return true;
}

std::string SwayVersion() {
    ChildProcess query(kPackageQuery, {"-W", "-f=${Version}", "sway"});
    const std::string version = query.ReadToEnd();
    query.Wait();
    return version.empty() || version.find(' ') != std::string::npos ? "unknown" : version;
}

// The machine's lines of the X11 benchmark that hold here too, and the compositor's.
std::vector<std::string> DescribeWaylandMachine() {
    std::vector<std::string> lines;
    for (const std::string& line : DescribeMachine())
        if (line.starts_with("CPU") || line.starts_with("Kernel") || line.starts_with("Load"))
            lines.push_back(line);
    lines.push_back("sway " + SwayVersion() + ", headless backend, pixman renderer");
    lines.push_back(std::string("Dravlen: dravlen --wayland, ") + BUILD_TYPE + " build");
    return lines;
}

bool BothMeasured(const std::vector<BarFigures>& figures) {
    for (const BarFigures& f : figures)
        if (!f.failure.empty()) return false;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    WaylandOptions options;
    std::string error;
    if (!ParseWaylandOptions(argc, argv, options, error)) {
        std::cerr << "bench_wayland: " << error << std::endl;
        return 2;
    }
    if (CompositorCannotStart()) return kSkipped;
    const std::vector<std::string> machine = DescribeWaylandMachine();
    std::cout << "timing pointer moves" << std::endl;
    const PointerMoveFigures moves = MeasurePointerMoves(options.pointerTries);
    std::vector<BarFigures> figures;
    for (const int clients : options.clientCounts) {
        figures.push_back(MeasureOne(WaylandBar::Floor(), clients, options));
        figures.push_back(MeasureOne(WaylandBar::Dravlen(), clients, options));
    }
    std::cout << "\n"
              << PointerMovesText(moves) << "\n"
              << FiguresTable(figures) << "\n"
              << RatiosTable(figures) << "\n"
              << VerdictList(JudgeGoals(figures, options.x11PagePath));
    if (!options.markdownPath.empty()) {
        std::ofstream(options.markdownPath) << MarkdownPage(figures, moves, machine, options);
        std::cout << "written to " << options.markdownPath << std::endl;
    }
    return BothMeasured(figures) ? 0 : 1;
}
