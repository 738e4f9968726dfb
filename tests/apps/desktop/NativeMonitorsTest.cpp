// dravlen on a display of several monitors (Xephyr nested on Xvfb, with openbox): the bar on the monitor
// asked for shows at that monitor's edge and not at another's, the choice is kept in the profile, a
// pointer barrier on an inner edge stops the pointer there and shows the bar, and a monitor that goes
// away and comes back (real RandR changes: a monitor deleted and added, the output's mode changed) moves
// the bar to the primary monitor and back; with --tasks=monitor only the bar's monitor's clients have
// buttons.
#include <gtest/gtest.h>

// Xlib's macros clash with GoogleTest's names: they come after.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xrandr.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>

#include "BarOnScreen.h"
#include "ChildProcess.h"
#include "ClientMonitors.h"
#include "HostRun.h"
#include "TestClient.h"
#include "WindowManagerSession.h"
#include "platform/prf.h"

namespace {

constexpr ULONG kBottomEdge = 2;
constexpr ULONG kRightEdge = 4;

using Area = ScreenArea;

void MovePointerBy(Display* peer, int dx) {
    XTestFakeRelativeMotionEvent(peer, dx, 0, CurrentTime);
    XFlush(peer);
}

struct RootPoint {
    int x, y;
};

RootPoint PointerAt(Display* peer) {
    Window root = None, child = None;
    int x = 0, y = 0, wx = 0, wy = 0;
    unsigned int buttons = 0;
    XQueryPointer(peer, DefaultRootWindow(peer), &root, &child, &x, &y, &wx, &wy, &buttons);
    return RootPoint{x, y};
}

// Where the window's top left corner is on the root.
RootPoint RootCornerOf(Display* peer, Window window) {
    Window child = None;
    int x = 0, y = 0;
    XTranslateCoordinates(peer, window, DefaultRootWindow(peer), 0, 0, &x, &y, &child);
    return RootPoint{x, y};
}

class NativeMonitors : public ::testing::Test {
  protected:
    explicit NativeMonitors(std::vector<std::string> xephyr)
        : session_(true, ServerLayout{"2048x768x24", xephyr}) {}

    void SetUp() override {
        if (!session_.Started()) GTEST_SKIP() << session_.Why();
        int event = 0, error = 0, major = 0, minor = 0;
        if (!XTestQueryExtension(Peer(), &event, &error, &major, &minor))
            GTEST_SKIP() << "no XTest on this server";
    }

    Display* Peer() const { return session_.Peer(); }

    std::unique_ptr<ChildProcess> StartBar(const std::vector<std::string>& more = {}) {
        std::vector<std::string> arguments{"--profile=" + Profile().string()};
        arguments.insert(arguments.end(), more.begin(), more.end());
        auto bar = std::make_unique<ChildProcess>(BAR_PROGRAM, arguments,
                                                  run_.Environment({"DISPLAY=" + session_.DisplayName()}));
        EXPECT_TRUE(bar->ReadLineWith("the task bar of this X display"))
            << "the bar did not start on the display";
        return bar;
    }

    void StopBar(ChildProcess& bar) {
        bar.Terminate();
        const std::string rest = bar.ReadToEnd();
        EXPECT_EQ(bar.Wait(), 0) << rest;
    }

    std::filesystem::path Profile() const { return run_.Folder() / "profile.db"; }

    void StoreLocation(ULONG location) const {
        PrfSetUserProfilePath(Profile().c_str());
        EXPECT_TRUE(PrfWriteProfileData(HINI_USERPROFILE, "Dravlen_KVW", "taskListLocation", &location,
                                        sizeof location));
        PrfSetUserProfilePath(nullptr);
    }

    std::string KeptMonitor() const {
        PrfSetUserProfilePath(Profile().c_str());
        char text[64] = "";
        ULONG size = sizeof text;
        const bool kept = PrfQueryProfileData(HINI_USERPROFILE, "DravlenDesktop", "Monitor", text, &size);
        PrfSetUserProfilePath(nullptr);
        return kept ? std::string(text) : std::string();
    }

    // The bottom edge point (x, y) touched from one pixel above until a panel covers it; nullopt when none
    // does within `realTimeoutMs`.
    std::optional<Area> ShowBarAtBottom(int x, int y, int realTimeoutMs = 10000) {
        std::optional<Area> bar;
        session_.WaitFor(
            [&] {
                MoveOnItsScreen(Peer(), x, y);
                return (bar = PanelAt(Peer(), x, y)).has_value();
            },
            realTimeoutMs);
        return bar;
    }

    WindowManagerSession session_;
    HostRun run_{std::string("monitors-") + ::testing::UnitTest::GetInstance()->current_test_info()->name()};
};

// Two Xinerama heads side by side; RandR lists one monitor, so the second is Xinerama's.
class TwoHeads : public NativeMonitors {
  protected:
    TwoHeads() : NativeMonitors({"+xinerama", "-screen", "1024x768+0+0", "-screen", "1024x768+1024+0"}) {}
};

TEST_F(TwoHeads, TheBarOnTheSecondMonitorShowsAtItsEdgeOnlyAndTheChoiceIsKept) {
    TestClient client(session_.DisplayName(), "A program");
    std::unique_ptr<ChildProcess> bar = StartBar({"--monitor=1"});

    const std::optional<Area> shown = ShowBarAtBottom(1024 + 512, 767);
    ASSERT_TRUE(shown.has_value()) << "no bar along the second monitor's bottom edge";
    EXPECT_EQ(shown->x, 1024);
    EXPECT_EQ(shown->x + shown->width, 2048);
    EXPECT_EQ(shown->y + shown->height, 768);
    EXPECT_EQ(KeptMonitor(), "1");
    StopBar(*bar);

    // Started again without --monitor: the kept choice holds, and the first monitor's edge shows nothing.
    bar = StartBar();
    ASSERT_TRUE(ShowBarAtBottom(1024 + 300, 767).has_value()) << "the kept monitor was not used";
    // The bar ignores moves until it has answered its show request: the pointer moves at each try.
    ASSERT_TRUE(session_.WaitFor([&] {
        MoveOnItsScreen(Peer(), 512, 300);
        MoveOnItsScreen(Peer(), 513, 300);
        return !PanelAt(Peer(), 1024 + 300, 767);
    })) << "the bar stayed shown with the pointer on the other monitor";
    EXPECT_FALSE(ShowBarAtBottom(512, 767, 1500).has_value()) << "the first monitor's edge showed the bar";
    StopBar(*bar);
}

// One output whose mode the test changes, and two RandR 1.5 monitors on it made by the test: "left" (the
// output's, primary) and "right".
class Dockable : public NativeMonitors {
  protected:
    Dockable() : NativeMonitors({"-screen", "1600x600"}) {}

    void SetUp() override {
        NativeMonitors::SetUp();
        if (IsSkipped()) return;
        SetMonitor(Peer(), "left", 0, 800, 600, true, true);
        SetMonitor(Peer(), "right", 800, 800, 600, false, false);
    }

    // The output's mode, as `xrandr --output default --mode WxH` sets it: RandR tells its clients.
    void SetMode(const char* mode) {
        ChildProcess xrandr(XRANDR_PROGRAM, {"--output", "default", "--mode", mode},
                            {"DISPLAY=" + session_.DisplayName()});
        xrandr.ReadToEnd();
        ASSERT_EQ(xrandr.Wait(), 0);
    }
};

TEST_F(Dockable, AMonitorRemovedAndAddedBackMovesTheBarThereAndBack) {
    StoreLocation(kBottomEdge);
    TestClient client(session_.DisplayName(), "A program");
    const std::unique_ptr<ChildProcess> bar = StartBar({"--monitor=right"});
    std::optional<Area> shown = ShowBarAtBottom(1200, 599);
    ASSERT_TRUE(shown.has_value()) << "no bar on the right monitor";
    EXPECT_EQ(shown->x, 800);

    // Undocked: the right monitor goes and the screen shrinks to the left one.
    XRRDeleteMonitor(Peer(), DefaultRootWindow(Peer()), XInternAtom(Peer(), "right", False));
    XSync(Peer(), False);
    SetMode("800x600");
    MoveOnItsScreen(Peer(), 400, 300);
    shown = ShowBarAtBottom(400, 599);
    ASSERT_TRUE(shown.has_value()) << "the bar did not move to the primary monitor";
    EXPECT_EQ(shown->x, 0);
    EXPECT_EQ(shown->width, 800);

    // Docked again: the bar goes back to the monitor asked for.
    SetMonitor(Peer(), "right", 800, 800, 600, false, false);
    SetMode("1600x600");
    MoveOnItsScreen(Peer(), 1200, 300);
    shown = ShowBarAtBottom(1200, 599);
    ASSERT_TRUE(shown.has_value()) << "the bar did not come back to the right monitor";
    EXPECT_EQ(shown->x, 800);
    StopBar(*bar);
}

// Xvfb's one screen split into two RandR 1.5 monitors by the test: "left" (the output's, primary) and
// "right". The pointer moves freely between them (Xephyr's screens would confine it to each).
class SideBySide : public NativeMonitors {
  protected:
    SideBySide() : NativeMonitors({}) {}

    void SetUp() override {
        NativeMonitors::SetUp();
        if (IsSkipped()) return;
        SetMonitor(Peer(), "left", 0, 1024, 768, true, true);
        SetMonitor(Peer(), "right", 1024, 1024, 768, false, false);
    }

    // The pointer pushed right from the left monitor's middle until it rests on the inner edge (until the
    // bar follows the display it passes).
    bool PushedToTheInnerEdge() {
        return session_.WaitFor([&] {
            MoveOnItsScreen(Peer(), 1000, 384);
            MovePointerBy(Peer(), 60);
            return PointerAt(Peer()).x == 1023;
        });
    }

    // The pointer pushed right by `step` until it is on the right monitor.
    bool PushedAcross(int step) {
        return session_.WaitFor([&] {
            MovePointerBy(Peer(), step);
            return PointerAt(Peer()).x >= 1024;
        });
    }
};

// The bar on the first monitor's right edge: that edge is shared with the second monitor, so a barrier
// stops the pointer on it, and the bar shows; while the bar shows the pointer crosses.
TEST_F(SideBySide, ABarrierOnTheInnerEdgeStopsThePointerAndShowsTheBar) {
    StoreLocation(kRightEdge);
    TestClient client(session_.DisplayName(), "A program");
    const std::unique_ptr<ChildProcess> bar = StartBar({"--monitor=left"});

    // Until the bar follows the display the pointer passes; from then on the push stops at the edge.
    ASSERT_TRUE(PushedToTheInnerEdge()) << "no barrier stopped the pointer at the inner edge";
    std::optional<Area> shown;
    ASSERT_TRUE(session_.WaitFor([&] { return (shown = PanelAt(Peer(), 1023, 384)).has_value(); }))
        << "the pointer stopped at the inner edge did not show the bar";
    EXPECT_EQ(shown->x + shown->width, 1024);

    ASSERT_TRUE(PushedAcross(60)) << "the pointer could not cross to the second monitor while the bar showed";
    StopBar(*bar);
}

// The bar along the bottom: the inner edge on the right is no activation edge, so the pointer stops there
// only briefly; pushed on, it passes to the other monitor.
TEST_F(SideBySide, PushingOnPastTheInnerEdgeCrossesToTheOtherMonitor) {
    StoreLocation(kBottomEdge);
    TestClient client(session_.DisplayName(), "A program");
    const std::unique_ptr<ChildProcess> bar = StartBar({"--monitor=left"});
    ASSERT_TRUE(PushedToTheInnerEdge()) << "no barrier stopped the pointer at the inner edge";
    ASSERT_TRUE(PushedAcross(30)) << "pushing on did not let the pointer through";
    EXPECT_FALSE(PanelAt(Peer(), 1023, 384).has_value()) << "the bar showed at an edge that is not its own";
    StopBar(*bar);
}

// A bar shown at the bottom of the right monitor hides when the pointer goes to the bottom of the left
// one, beside the bar's left end (the nearest point of the bar's screen is on the bar).
TEST_F(SideBySide, ThePointerOnTheOtherMonitorHidesTheBar) {
    StoreLocation(kBottomEdge);
    TestClient client(session_.DisplayName(), "A program");
    const std::unique_ptr<ChildProcess> bar = StartBar({"--monitor=right"});
    ASSERT_TRUE(ShowBarAtBottom(1024 + 512, 767).has_value()) << "no bar on the right monitor";
    MoveOnItsScreen(Peer(), 1000, 760);
    EXPECT_TRUE(session_.WaitFor([&] { return !PanelAt(Peer(), 1024 + 4, 767); }))
        << "the bar stayed shown with the pointer on the other monitor";
    StopBar(*bar);
}

// With --tasks=monitor a client has a button only while its window overlaps the bar's monitor.
TEST_F(SideBySide, WithTheMonitorsTasksOnlyItsClientsHaveButtons) {
    StoreLocation(kBottomEdge);
    TestClient client(session_.DisplayName(), "A program");
    // openbox places a window as it manages it: the move is made once it is managed, until it holds.
    ASSERT_TRUE(session_.WaitFor([&] {
        const std::vector<Window> clients = session_.ClientList();
        return std::find(clients.begin(), clients.end(), client.Id()) != clients.end();
    }));
    ASSERT_TRUE(session_.WaitFor([&] {
        XMoveWindow(Peer(), client.Id(), 100, 100);
        XSync(Peer(), False);
        return RootCornerOf(Peer(), client.Id()).x < 1024 && RootCornerOf(Peer(), client.Id()).x >= 0;
    }));
    const std::unique_ptr<ChildProcess> bar = StartBar({"--monitor=right", "--tasks=monitor"});
    const std::optional<Area> shown = ShowBarAtBottom(1024 + 512, 767);
    ASSERT_TRUE(shown.has_value()) << "no bar on the right monitor";
    const int buttonX = shown->x + kFirstButtonCentre, buttonY = shown->y + shown->height / 2;
    EXPECT_FALSE(DrawnAt(Peer(), buttonX, buttonY)) << "a button for the client on the other monitor";

    XMoveWindow(Peer(), client.Id(), 1024 + 100, 100);
    XSync(Peer(), False);
    EXPECT_TRUE(session_.WaitFor([&] {
        MoveOnItsScreen(Peer(), 1024 + 512, 767);
        return DrawnAt(Peer(), buttonX, buttonY);
    })) << "no button for the client moved onto the bar's monitor";
    StopBar(*bar);
}

}  // namespace
