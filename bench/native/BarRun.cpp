#include "BarRun.h"

#include <thread>

#include "NewClient.h"
#include "ProcessUsage.h"

namespace {

constexpr int kClientsListedTimeoutMs = 60000;
constexpr int kFirstShowTimeoutMs = 20000;
constexpr int kShowTimeoutMs = 2000;
constexpr int kHideTimeoutMs = 3000;
constexpr int kRepaintTimeoutMs = 3000;
// The bar counts as settled after this long without a repaint.
constexpr int kQuietMs = 300;
constexpr int kSettleTimeoutMs = 5000;
// Where the pointer rests on the shown bar: this far from its right end, at half its height.
constexpr int kRestInsetFromRight = 4;

double MillisecondsBetween(Probe::Clock::time_point from, Probe::Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

}  // namespace

BarRun::BarRun(BarProcess& bar, int clients, const BenchOptions& options) : bar_(bar), options_(options) {
    figures_.bar = bar.Name();
    figures_.clients = clients;
}

BarRun::~BarRun() {
    bar_.Stop();
}

BarFigures BarRun::Measure(const std::filesystem::path& folder) {
    if (!SetUp(folder)) return figures_;
    MeasureShows();
    figures_.memory = MemoryOf(bar_.Id());
    MeasureIdle();
    MeasureNewClients();
    bar_.Stop();
    return figures_;
}

bool BarRun::SetUp(const std::filesystem::path& folder) {
    if (!session_.Started()) {
        figures_.failure = session_.Why();
        return false;
    }
    probe_ = std::make_unique<Probe>(session_.DisplayName());
    if (!probe_->Why().empty()) {
        figures_.failure = probe_->Why();
        return false;
    }
    for (int i = 0; i < figures_.clients; ++i)
        clients_.push_back(std::make_unique<TestClient>(session_.DisplayName(),
                                                        ("Client " + std::to_string(i + 1)).c_str()));
    if (!session_.WaitFor([&] { return probe_->ManagedClients() >= figures_.clients; },
                          kClientsListedTimeoutMs)) {
        figures_.failure = "openbox did not manage every client";
        return false;
    }
    if (!bar_.Start(session_.DisplayName(), folder, figures_.failure)) return false;
    if (!ShowOnce()) {
        figures_.failure = "the bar never showed at the bottom edge";
        return false;
    }
    return Hide();
}

// Brings the bar up the first time (a bar may still be reading the client list) and follows its window.
bool BarRun::ShowOnce() {
    const int edge = probe_->ScreenHeight() - 1;
    int step = 0;
    Window shown = None;
    const bool found = session_.WaitFor(
        [&] {
            shown = bar_.ShownBar(probe_->Connection());
            // Moves along the edge, so that every try is a move the bar hears of.
            if (shown == None) probe_->MovePointer(probe_->ScreenWidth() / 2 + (++step % 2), edge);
            return shown != None;
        },
        kFirstShowTimeoutMs);
    if (!found) return false;
    XWindowAttributes attributes{};
    XGetWindowAttributes(probe_->Connection(), shown, &attributes);
    probe_->Track(shown, attributes.height, false);
    return true;
}

bool BarRun::Hide() {
    probe_->MovePointer(probe_->ScreenWidth() / 2, probe_->ScreenHeight() / 2);
    if (probe_->WaitUntil([&] { return !probe_->Shown(); }, kHideTimeoutMs)) return true;
    figures_.failure = "the bar did not hide when the pointer left it";
    return false;
}

// Each cycle shows the bar from the edge and hides it by moving the pointer away, timing both; the bar's
// CPU ticks over all the cycles are counted too.
void BarRun::MeasureShows() {
    if (!Hide()) return;
    const long long ticksBefore = CpuTicks(bar_.Id());
    for (int i = 0; i < options_.showTries; ++i) {
        MeasureOneMove(probe_->ScreenHeight() - 1, true, figures_.showMs, figures_.showMisses);
        if (probe_->Shown())
            MeasureOneMove(probe_->ScreenHeight() / 2, false, figures_.hideMs, figures_.hideMisses);
        if (!Hide()) return;
    }
    const long long ticksAfter = CpuTicks(bar_.Id());
    if (ticksBefore >= 0 && ticksAfter >= 0) figures_.cycleTicks = ticksAfter - ticksBefore;
    figures_.cycles = options_.showTries;
}

void BarRun::MeasureOneMove(int y, bool shows, std::vector<double>& ms, int& misses) {
    const Probe::Clock::time_point start = Probe::Clock::now();
    probe_->MovePointer(probe_->ScreenWidth() / 2, y);
    const auto done = probe_->WaitUntil([&] { return probe_->Shown() == shows; }, kShowTimeoutMs);
    if (done)
        ms.push_back(MillisecondsBetween(start, *done));
    else
        ++misses;
}

// The pointer rests mid-screen with the bar hidden; the measure is the bar's CPU ticks and context
// switches over the window.
void BarRun::MeasureIdle() {
    ::MeasureIdle(bar_.Id(), options_.idleSeconds, figures_);
}

void BarRun::MeasureNewClients() {
    if (!RestOnBar()) {
        figures_.newClientMisses = options_.newClientTries;
        return;
    }
    for (int i = 0; i < options_.newClientTries; ++i) MeasureOneNewClient(i + 1);
}

// Shows the bar and leaves the pointer on it, so that it stays shown, and watches it for repaints.
bool BarRun::RestOnBar() {
    probe_->MovePointer(probe_->ScreenWidth() / 2, probe_->ScreenHeight() - 1);
    if (!probe_->WaitUntil([&] { return probe_->Shown(); }, kShowTimeoutMs)) return false;
    XWindowAttributes bar{};
    XGetWindowAttributes(probe_->Connection(), probe_->Tracked(), &bar);
    // The window manager may have framed the bar: its place on the screen is the root's view of it.
    int x = 0, y = 0;
    Window child = None;
    XTranslateCoordinates(probe_->Connection(), probe_->Tracked(), DefaultRootWindow(probe_->Connection()), 0,
                          0, &x, &y, &child);
    probe_->MovePointer(x + bar.width - kRestInsetFromRight, y + bar.height / 2);
    probe_->Track(probe_->Tracked(), bar.height, true);
    return probe_->WaitForQuiet(kQuietMs, kSettleTimeoutMs) && probe_->Shown();
}

// Maps one more client and waits until the bar's pixels differ from what they were: each repaint wakes
// the probe, which then compares the whole bar. The client then goes and the bar settles again.
void BarRun::MeasureOneNewClient(int number) {
    {
        NewClient client(session_.DisplayName(), "New client " + std::to_string(number));
        const std::vector<std::uint32_t> before = probe_->Pixels();
        const Probe::Clock::time_point start = Probe::Clock::now();
        client.Map();
        const auto changed = probe_->WaitForChange(before, kRepaintTimeoutMs);
        if (changed)
            figures_.newClientMs.push_back(MillisecondsBetween(start, *changed));
        else
            ++figures_.newClientMisses;
    }
    probe_->WaitForQuiet(kQuietMs, kSettleTimeoutMs);
}
