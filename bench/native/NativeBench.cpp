// bench_native: Dravlen's native bar side by side with the floor client and tint2 under Xvfb and openbox (see
// README.md). Ends 0 without figures when Xvfb or openbox cannot start, 1 when the floor client or Dravlen
// could not be measured.
#include <fstream>
#include <iostream>

#include "BarRun.h"
#include "MachineDescription.h"
#include "Report.h"

namespace {

const std::filesystem::path kRunsFolder = BENCH_FOLDER;

BarFigures MeasureOne(std::unique_ptr<BarProcess> bar, int clients, const BenchOptions& options) {
    std::cout << "measuring " << bar->Name() << " with " << clients << " clients" << std::endl;
    const std::filesystem::path folder =
        kRunsFolder / (std::string(bar->Name()) + "-" + std::to_string(clients));
    std::filesystem::remove_all(folder);
    BarRun run(*bar, clients, options);
    return run.Measure(folder);
}

bool DisplayCannotStart() {
    const WindowManagerSession session;
    if (session.Started()) return false;
    std::cout << "bench_native: not run: " << session.Why() << std::endl;
    return true;
}

// Whether the floor client and Dravlen were measured at every number of clients (tint2 may be missing).
bool OursMeasured(const std::vector<BarFigures>& figures) {
    for (const BarFigures& f : figures)
        if (f.bar != "tint2" && !f.failure.empty()) return false;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    BenchOptions options;
    std::string error;
    if (!ParseBenchOptions(argc, argv, options, error)) {
        std::cerr << "bench_native: " << error << std::endl;
        return 2;
    }
    if (DisplayCannotStart()) return 0;
    const std::vector<std::string> machine = DescribeMachine();
    std::vector<BarFigures> figures;
    for (const int clients : options.clientCounts) {
        figures.push_back(MeasureOne(MakeFloorBar(), clients, options));
        figures.push_back(MeasureOne(MakeDravlenBar(), clients, options));
        figures.push_back(MeasureOne(MakeTint2Bar(), clients, options));
    }
    std::cout << "\n"
              << FiguresTable(figures) << "\n"
              << RatiosTable(figures) << "\n"
              << VerdictList(JudgeGoals(figures));
    if (!options.markdownPath.empty()) {
        std::ofstream(options.markdownPath) << MarkdownPage(figures, machine, options);
        std::cout << "written to " << options.markdownPath << std::endl;
    }
    return OursMeasured(figures) ? 0 : 1;
}
