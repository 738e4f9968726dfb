#include "WaylandRun.h"

#include <fstream>
#include <thread>

#include "Compositor.h"
#include "ProcessUsage.h"

namespace {

// The band copied along the bottom edge: higher than either bar.
constexpr int kBandRows = 48;
constexpr int kClientsReadyTimeoutMs = 60000;
constexpr int kFirstShowTimeoutMs = 60000;
constexpr int kFirstShowTryMs = 200;
constexpr int kMoveTimeoutMs = 2000;
constexpr int kHideTimeoutMs = 3000;
constexpr int kSnapshotTimeoutMs = 2000;
// The output counts as settled after this long without a changed frame; each move starts from there.
constexpr int kQuietMs = 100;
constexpr int kSettleTimeoutMs = 5000;
// The bar is shown when at most this share of its pixels are otherwise, gone when at most this share are
// as shown.
constexpr double kMismatchShare = 0.02;
// The first show is a band of which at least this share differs from the band without the bar.
constexpr double kFirstShowShare = 0.25;
// Where the pointer rests away from the bar: over no client (they float in the middle of the screen).
constexpr int kAwayY = kOutputHeight / 4;

double MillisecondsBetween(BandCapture::Clock::time_point from, BandCapture::Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

std::size_t Differing(const BandCapture::Pixels& a, const BandCapture::Pixels& b) {
    std::size_t differing = 0;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) differing += a[i] != b[i];
    return differing;
}

std::string LastLine(std::string text) {
    while (!text.empty() && text.back() == '\n') text.pop_back();
    const std::size_t newline = text.rfind('\n');
    return newline == std::string::npos ? text : text.substr(newline + 1);
}

}  // namespace

WaylandRun::WaylandRun(WaylandBar& bar, int clients, const WaylandOptions& options)
    : bar_(bar), options_(options) {
    figures_.bar = bar.Name();
    figures_.clients = clients;
}

WaylandRun::~WaylandRun() {
    bar_.Stop();
}

// What the bar wrote goes to its folder; a bar that ended by itself is a failure, with its last line.
BarFigures WaylandRun::Measure(const std::filesystem::path& folder) {
    if (SetUp(folder)) {
        MeasureCycles();
        figures_.memory = MemoryOf(bar_.Id());
        MeasureIdle();
    }
    const bool ended = bar_.Id() != 0 && !bar_.Running();
    const std::string output = bar_.Stop();
    std::ofstream(folder / "bar-output.txt") << output;
    if (ended)
        Fail(figures_.failure + (figures_.failure.empty() ? "" : ": ") + "it ended, saying \"" +
             LastLine(output) + "\"");
    return figures_;
}

bool WaylandRun::SetUp(const std::filesystem::path& folder) {
    folder_ = folder;
    if (!sway_.Started()) return Fail(sway_.Why());
    if (!PrepareCompositor(sway_, figures_.failure) || !StartClients()) return false;
    band_ = std::make_unique<BandCapture>(SocketPath(sway_), kBandRows);
    if (!band_->Why().empty()) return Fail(band_->Why());
    MovePointer(kOutputWidth / 2, kAwayY);
    if (!bar_.Start(sway_.ClientEnvironment(), folder, figures_.failure)) return false;
    // The band without the bar holds what the hidden bar leaves on the screen (its strip, say).
    band_->WaitForQuiet(kQuietMs * 3, kSettleTimeoutMs);
    const auto hidden = band_->Snapshot(kSnapshotTimeoutMs);
    if (!hidden) return Fail("no screen copy of the bottom band");
    hidden_ = *hidden;
    WritePicture(hidden_, folder / "band-hidden.ppm");
    if (!ShowOnce()) return false;
    WritePicture(shown_, folder / "band-shown.ppm");
    return Hide();
}

void WaylandRun::WritePicture(const BandCapture::Pixels& band, const std::filesystem::path& file) const {
    if (band.size() != static_cast<std::size_t>(band_->OutputWidth()) * kBandRows) return;
    std::ofstream out(file, std::ios::binary);
    out << "P6\n" << band_->OutputWidth() << " " << kBandRows << "\n255\n";
    for (const std::uint32_t pixel : band) {
        const char rgb[] = {static_cast<char>(pixel >> 16), static_cast<char>(pixel >> 8),
                            static_cast<char>(pixel)};
        out.write(rgb, sizeof rgb);
    }
}

bool WaylandRun::StartClients() {
    clients_ = std::make_unique<ChildProcess>(TOPLEVELS_PROGRAM,
                                              std::vector<std::string>{std::to_string(figures_.clients)},
                                              sway_.ClientEnvironment());
    if (clients_->ReadLineWith("wayland_toplevels: ready", kClientsReadyTimeoutMs)) return true;
    return Fail("the clients did not start");
}

void WaylandRun::MovePointer(int x, int y) {
    sway_.MovePointer(x, y, kOutputWidth, kOutputHeight);
}

// Brings the bar up the first time (a bar may still be reading the toplevels), moving along the edge so
// that every try is a move the bar hears of, and takes the band with the bar shown once it has settled.
bool WaylandRun::ShowOnce() {
    const auto deadline = BandCapture::Clock::now() + std::chrono::milliseconds(kFirstShowTimeoutMs);
    const auto barShown = [&](const BandCapture::Pixels& band) {
        return static_cast<double>(Differing(band, hidden_)) >=
               kFirstShowShare * static_cast<double>(band.size());
    };
    bool shown = false;
    for (int step = 0; !shown && BandCapture::Clock::now() < deadline; ++step) {
        MovePointer(kOutputWidth / 2 + step % 2, kOutputHeight - 1);
        shown = band_->WaitUntil(barShown, kFirstShowTryMs).has_value();
    }
    if (!shown) return Fail("the bar never showed at the bottom edge");
    if (!band_->WaitForQuiet(kQuietMs * 3, kSettleTimeoutMs)) return Fail("the shown bar did not settle");
    const auto settled = band_->Snapshot(kSnapshotTimeoutMs);
    if (!settled) return Fail("no screen copy of the shown bar");
    shown_ = *settled;
    barPixels_.clear();
    for (std::size_t i = 0; i < shown_.size() && i < hidden_.size(); ++i)
        if (shown_[i] != hidden_[i]) barPixels_.push_back(i);
    return !barPixels_.empty() || Fail("the settled bar was not on the screen");
}

bool WaylandRun::Fail(const std::string& why) {
    figures_.failure = why;
    return false;
}

// The bar's pixels: those where the settled shown bar differs from the band without it.
std::size_t WaylandRun::BarPixelsAsShown(const BandCapture::Pixels& band) const {
    std::size_t same = 0;
    if (band.size() == shown_.size())
        for (const std::size_t i : barPixels_) same += band[i] == shown_[i];
    return same;
}

bool WaylandRun::BarShown(const BandCapture::Pixels& band) const {
    return static_cast<double>(barPixels_.size() - BarPixelsAsShown(band)) <=
           kMismatchShare * static_cast<double>(barPixels_.size());
}

// Gone, rather than back to the band without it: what a hidden bar leaves there (Dravlen's indicator
// line) may come back later.
bool WaylandRun::BarGone(const BandCapture::Pixels& band) const {
    return static_cast<double>(BarPixelsAsShown(band)) <=
           kMismatchShare * static_cast<double>(barPixels_.size());
}

// Moves the pointer away and waits until the band is without the bar and the output has settled: the
// pointer may already be there, so the band as it is now counts too.
bool WaylandRun::Hide() {
    MovePointer(kOutputWidth / 2, kAwayY);
    const auto hidden = [&](const BandCapture::Pixels& band) { return BarGone(band); };
    const std::optional<BandCapture::Pixels> now = band_->Snapshot(kSnapshotTimeoutMs);
    if ((now && hidden(*now)) || band_->WaitUntil(hidden, kHideTimeoutMs))
        return band_->WaitForQuiet(kQuietMs, kSettleTimeoutMs);
    WritePicture(band_->LastSeen(), folder_ / "band-not-hidden.ppm");
    return Fail("the bar did not hide when the pointer left it");
}

// Each cycle shows the bar from the edge and hides it by moving the pointer away, timing both; the bar's
// CPU ticks over all the cycles are counted too.
void WaylandRun::MeasureCycles() {
    const long long ticksBefore = CpuTicks(bar_.Id());
    for (int i = 0; i < options_.cycles; ++i) {
        MeasureOneMove(kOutputHeight - 1, true, figures_.showMs, figures_.showMisses);
        band_->WaitForQuiet(kQuietMs, kSettleTimeoutMs);
        MeasureOneMove(kAwayY, false, figures_.hideMs, figures_.hideMisses);
        if (!Hide()) return;
    }
    const long long ticksAfter = CpuTicks(bar_.Id());
    if (ticksBefore >= 0 && ticksAfter >= 0) figures_.cycleTicks = ticksAfter - ticksBefore;
    figures_.cycles = options_.cycles;
}

void WaylandRun::MeasureOneMove(int y, bool shows, std::vector<double>& ms, int& misses) {
    band_->Drop();
    const auto start = BandCapture::Clock::now();
    MovePointer(kOutputWidth / 2, y);
    const auto presented = band_->WaitUntil(
        [&](const BandCapture::Pixels& band) { return shows ? BarShown(band) : BarGone(band); },
        kMoveTimeoutMs);
    if (presented)
        ms.push_back(MillisecondsBetween(start, *presented));
    else
        ++misses;
}

// The pointer rests away from the edge with the bar hidden; the measure is the bar's CPU ticks and context
// switches over the window.
void WaylandRun::MeasureIdle() {
    ::MeasureIdle(bar_.Id(), options_.idleSeconds, figures_);
}
