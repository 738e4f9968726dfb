// One bar measured with a number of real clients, alone with the window manager on a fresh Xvfb display:
// set up, then show and hide latency with CPU per cycle, memory, idle CPU and context switches, and the
// new-client repaint, in that order.
#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "BarFigures.h"
#include "BarProcess.h"
#include "BenchOptions.h"
#include "Probe.h"
#include "TestClient.h"
#include "WindowManagerSession.h"

class BarRun {
  public:
    BarRun(BarProcess& bar, int clients, const BenchOptions& options);
    ~BarRun();
    BarRun(const BarRun&) = delete;
    BarRun& operator=(const BarRun&) = delete;

    BarFigures Measure(const std::filesystem::path& folder);

  private:
    bool SetUp(const std::filesystem::path& folder);
    bool ShowOnce();
    bool Hide();
    void MeasureShows();
    // Moves the pointer to the middle of row `y` and times until the bar is shown (or hidden).
    void MeasureOneMove(int y, bool shows, std::vector<double>& ms, int& misses);
    void MeasureIdle();
    void MeasureNewClients();
    bool RestOnBar();
    void MeasureOneNewClient(int number);

    BarProcess& bar_;
    const BenchOptions& options_;
    BarFigures figures_;
    WindowManagerSession session_;
    std::vector<std::unique_ptr<TestClient>> clients_;
    std::unique_ptr<Probe> probe_;
};
