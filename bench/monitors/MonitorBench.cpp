// bench_monitors: dravlen on two monitors. First the pointer-at-edge to bar-shown latency with the bar on
// the left and then on the right of two RandR 1.5 monitors (Xvfb, openbox, a few clients), and the ratio
// of their floors (the fastest show of each); then, on Xephyr nested on Xvfb, how long a monitor change
// (the bar's monitor deleted and the output's mode changed, then both undone) takes until the bar shows
// at the edge of its new monitor. Times are taken by polling the server, so they include one round trip.
// `--quick` makes a short run. Without the servers it says so and ends 0.
#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "BarOnMonitor.h"
#include "ClientMonitors.h"
#include "TestClient.h"
#include "WindowManagerSession.h"

namespace {

constexpr int kClients = 5;
constexpr int kShowTimeoutMs = 2000;
constexpr int kChangeTimeoutMs = 10000;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Polls `done` until it holds: the milliseconds it took, or -1 after `timeoutMs`.
template <typename Done>
double TimeUntil(Done done, int timeoutMs) {
    const Clock::time_point start = Clock::now();
    while (!done())
        if (MillisecondsSince(start) > timeoutMs) return -1;
    return MillisecondsSince(start);
}

struct Latencies {
    std::vector<double> shows;
    double Floor() const { return shows.empty() ? -1 : *std::min_element(shows.begin(), shows.end()); }
    double Median() const {
        if (shows.empty()) return -1;
        std::vector<double> sorted = shows;
        std::sort(sorted.begin(), sorted.end());
        return sorted[sorted.size() / 2];
    }
};

// Shows the bar `tries` times at the bottom edge of the monitor that starts at `left` (1024 wide).
Latencies MeasureShows(WindowManagerSession& session, const std::string& monitor, int left, int tries) {
    Display* peer = session.Peer();
    Latencies latencies;
    BarOnMonitor bar(session.DisplayName(), monitor, std::string(BENCH_FOLDER) + "/" + monitor);
    if (!bar.Started()) return latencies;
    const int x = left + 512, bottom = 767;
    for (int i = 0; i < tries; ++i) {
        // Away from the edge until the bar is hidden (it ignores moves until it answered its show).
        if (TimeUntil(
                [&] {
                    MoveOnItsScreen(peer, x + (i % 2), 300);
                    return !PanelAt(peer, x, bottom);
                },
                kShowTimeoutMs) < 0)
            break;
        MoveOnItsScreen(peer, x, bottom - 1);
        XSync(peer, False);
        const Clock::time_point start = Clock::now();
        MoveOnItsScreen(peer, x, bottom);
        if (TimeUntil([&] { return PanelAt(peer, x, bottom).has_value(); }, kShowTimeoutMs) < 0) break;
        latencies.shows.push_back(MillisecondsSince(start));
    }
    return latencies;
}

void ShowLatencies(int tries) {
    WindowManagerSession session(true, ServerLayout{"2048x768x24", {}});
    if (!session.Started()) {
        std::printf("show latency: not measured (%s)\n", session.Why().c_str());
        return;
    }
    SetMonitor(session.Peer(), "left", 0, 1024, 768, true, true);
    SetMonitor(session.Peer(), "right", 1024, 1024, 768, false, false);
    std::vector<std::unique_ptr<TestClient>> clients;
    for (int i = 0; i < kClients; ++i)
        clients.push_back(std::make_unique<TestClient>(session.DisplayName(), "Client"));
    const Latencies first = MeasureShows(session, "left", 0, tries);
    const Latencies second = MeasureShows(session, "right", 1024, tries);
    std::printf(
        "show latency, %d shows each (ms): monitor 1 floor %.2f median %.2f; monitor 2 floor %.2f "
        "median %.2f; floor ratio 2/1 %.2f\n",
        tries, first.Floor(), first.Median(), second.Floor(), second.Median(),
        first.Floor() > 0 ? second.Floor() / first.Floor() : -1.0);
}

// The bar on "right" of two monitors on a 1600 x 600 Xephyr screen; undocked (right deleted, the mode
// 800x600) it must show at the left monitor's edge, docked again at the right one's.
void MonitorChanges(int tries) {
    WindowManagerSession session(true, ServerLayout{"2048x768x24", {"-screen", "1600x600"}});
    if (!session.Started()) {
        std::printf("monitor change: not measured (%s)\n", session.Why().c_str());
        return;
    }
    Display* peer = session.Peer();
    SetMonitor(peer, "left", 0, 800, 600, true, true);
    SetMonitor(peer, "right", 800, 800, 600, false, false);
    TestClient client(session.DisplayName(), "Client");
    BarOnMonitor bar(session.DisplayName(), "right", std::string(BENCH_FOLDER) + "/change");
    if (!bar.Started()) {
        std::printf("monitor change: not measured (dravlen did not start)\n");
        return;
    }
    const auto showsAt = [&](int x) {
        return TimeUntil(
            [&] {
                MoveOnItsScreen(peer, x, 300);
                MoveOnItsScreen(peer, x, 599);
                return PanelAt(peer, x, 599).has_value();
            },
            kChangeTimeoutMs);
    };
    std::vector<double> undock, dock;
    showsAt(1200);
    for (int i = 0; i < tries; ++i) {
        const Clock::time_point start = Clock::now();
        XRRDeleteMonitor(peer, DefaultRootWindow(peer), XInternAtom(peer, "right", False));
        XSync(peer, False);
        SetMode(session.DisplayName(), "800x600");
        if (showsAt(400) < 0) break;
        undock.push_back(MillisecondsSince(start));
        const Clock::time_point again = Clock::now();
        SetMonitor(peer, "right", 800, 800, 600, false, false);
        SetMode(session.DisplayName(), "1600x600");
        if (showsAt(1200) < 0) break;
        dock.push_back(MillisecondsSince(again));
    }
    const auto slowest = [](const std::vector<double>& v) {
        return v.empty() ? -1.0 : *std::max_element(v.begin(), v.end());
    };
    std::printf(
        "monitor change to a usable bar, %zu undocks and %zu docks (ms, slowest, from the change "
        "request to the bar shown at the new edge): undock %.0f, dock %.0f\n",
        undock.size(), dock.size(), slowest(undock), slowest(dock));
}

}  // namespace

int main(int argc, char** argv) {
    const bool quick = argc > 1 && std::string(argv[1]) == "--quick";
    ShowLatencies(quick ? 5 : 40);
    MonitorChanges(quick ? 2 : 5);
    return 0;
}
