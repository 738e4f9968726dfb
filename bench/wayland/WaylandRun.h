// One bar measured with a number of clients, alone on a fresh headless sway: set up, then show and hide
// latency as presented on the output, with CPU per cycle, then memory, then idle CPU and context switches.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "BandCapture.h"
#include "BarFigures.h"
#include "ChildProcess.h"
#include "SwaySession.h"
#include "WaylandBar.h"
#include "WaylandOptions.h"

class WaylandRun {
  public:
    WaylandRun(WaylandBar& bar, int clients, const WaylandOptions& options);
    ~WaylandRun();
    WaylandRun(const WaylandRun&) = delete;
    WaylandRun& operator=(const WaylandRun&) = delete;

    BarFigures Measure(const std::filesystem::path& folder);

  private:
    bool SetUp(const std::filesystem::path& folder);
    bool StartClients();
    bool ShowOnce();
    bool Hide();
    void MeasureCycles();
    // Moves the pointer to the middle of row `y` and times until the output presents the bar shown (or
    // hidden).
    void MeasureOneMove(int y, bool shows, std::vector<double>& ms, int& misses);
    void MeasureIdle();
    void MovePointer(int x, int y);
    // Notes why the bar could not be measured; false.
    bool Fail(const std::string& why);
    // How many of the bar's pixels the band shows as the settled bar does; whether that is all of them, or
    // none (each to within kMismatchShare).
    std::size_t BarPixelsAsShown(const BandCapture::Pixels& band) const;
    bool BarShown(const BandCapture::Pixels& band) const;
    bool BarGone(const BandCapture::Pixels& band) const;
    // Writes the band as a picture (PPM), for a look at what was compared.
    void WritePicture(const BandCapture::Pixels& band, const std::filesystem::path& file) const;

    WaylandBar& bar_;
    const WaylandOptions& options_;
    BarFigures figures_;
    std::filesystem::path folder_;
    SwaySession sway_;
    std::unique_ptr<ChildProcess> clients_;
    std::unique_ptr<BandCapture> band_;
    BandCapture::Pixels hidden_;
    BandCapture::Pixels shown_;
    // The band's pixels where the shown bar differs from the band without it.
    std::vector<std::size_t> barPixels_;
};
