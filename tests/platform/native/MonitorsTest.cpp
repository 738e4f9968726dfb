// Monitors: which one a --monitor choice names, what the X server lists (two Xinerama heads of Xephyr, two
// RandR 1.5 monitors made on Xvfb), and the pointer's root positions fed to the platform's screen when that
// screen is one monitor.
#include <gtest/gtest.h>

// Xlib's macros clash with GoogleTest's names: they come after.
#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

#include "WindowManagerSession.h"
#include "native/Monitors.h"
#include "native/ScreenArea.h"
#include "platform/gpi_surface.h"
#include "platform/win.h"
#include "platform/win_system.h"

namespace {

using platform::native::ChooseMonitor;
using platform::native::Monitor;

const std::vector<Monitor> kThree{
    {"eDP-1", 0, 0, 1920, 1080, false},
    {"HDMI-1", 1920, 0, 2560, 1440, true},
    {"DP-2", 4480, 0, 1280, 1024, false},
};

TEST(ChooseMonitor, NamesIndexesAndTheRestGiveThePrimary) {
    const struct {
        const char* choice;
        const char* chosen;
    } cases[] = {
        {"primary", "HDMI-1"}, {"eDP-1", "eDP-1"},  {"DP-2", "DP-2"}, {"0", "eDP-1"},   {"2", "DP-2"},
        {"3", "HDMI-1"},       {"VGA-1", "HDMI-1"}, {"", "HDMI-1"},   {"1x", "HDMI-1"}, {"-1", "HDMI-1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.choice);
        ASSERT_NE(ChooseMonitor(kThree, c.choice), nullptr);
        EXPECT_EQ(ChooseMonitor(kThree, c.choice)->name, c.chosen);
    }
}

TEST(ChooseMonitor, WithoutAPrimaryTheFirstIsTakenAndAnEmptyListGivesNone) {
    std::vector<Monitor> none = kThree;
    none[1].primary = false;
    EXPECT_EQ(ChooseMonitor(none, "primary")->name, "eDP-1");
    EXPECT_EQ(ChooseMonitor({}, "primary"), nullptr);
}

// The right half of a 2048 x 768 root is the screen: y flips within it, and a position on the left half
// is the screen's centre (on no edge, and off a bar along any edge).
TEST(ScreenArea, RootPositionsOnTheScreenAndBesideIt) {
    platform::native::SetScreenArea({1024, 0, 1024, 768});
    const struct {
        int rootX, rootY;
        LONG x, y;
    } cases[] = {
        {1024, 767, 0, 0},    {2047, 0, 1023, 767},  {1500, 400, 476, 367},
        {512, 767, 512, 384}, {1023, 300, 512, 384}, {0, 0, 512, 384},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.rootX) + "," + std::to_string(c.rootY));
        const POINTL at = platform::native::ScreenPointOfRoot(c.rootX, c.rootY);
        EXPECT_EQ(at.x, c.x);
        EXPECT_EQ(at.y, c.y);
    }
    EXPECT_EQ(platform::native::RootXOf(10), 1034);
    EXPECT_EQ(platform::native::RootTopOf(0, 40), 728);
    platform::native::SetScreenArea({0, 0, 1024, 768});
}

// At device scale 2 the same root is half as many logical pixels each way: the screen is 512 x 384, our
// windows are placed at twice their logical place and size, and root positions are halved.
TEST(ScreenArea, AtScaleTwoRootPixelsAreHalvedIntoLogicalOnes) {
    platform::SetDeviceScale(2, 192);
    platform::native::SetScreenArea({1024, 0, 1024, 768});
    EXPECT_EQ(WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN), 512);
    EXPECT_EQ(WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN), 384);
    const struct {
        int rootX, rootY;
        LONG x, y;
    } cases[] = {
        {1024, 767, 0, 0},     {1025, 766, 0, 0},    {2047, 0, 511, 383},
        {1500, 400, 238, 183}, {512, 767, 256, 192},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.rootX) + "," + std::to_string(c.rootY));
        const POINTL at = platform::native::ScreenPointOfRoot(c.rootX, c.rootY);
        EXPECT_EQ(at.x, c.x);
        EXPECT_EQ(at.y, c.y);
    }
    EXPECT_EQ(platform::native::RootXOf(10), 1044);
    EXPECT_EQ(platform::native::RootTopOf(0, 40), 688);
    EXPECT_EQ(platform::native::ScreenXOf(1044), 10);
    EXPECT_EQ(platform::native::ScreenYOf(688, 40), 0);
    EXPECT_EQ(platform::native::RootPixels(40), 80);
    EXPECT_EQ(platform::native::LogicalPixels(81), 40);
    EXPECT_EQ(platform::native::ScreenArea().width, 1024);
    platform::SetDeviceScale(1, 96);
    platform::native::SetScreenArea({0, 0, 1024, 768});
}

TEST(ReadMonitors, XineramaHeadsFollowTheMonitorsRandrLists) {
    WindowManagerSession session(
        false,
        ServerLayout{"2048x768x24", {"+xinerama", "-screen", "1024x768+0+0", "-screen", "1024x768+1024+0"}});
    if (!session.Started()) GTEST_SKIP() << session.Why();
    const std::vector<Monitor> monitors = platform::native::ReadMonitors(session.Peer());
    ASSERT_EQ(monitors.size(), 2u);
    EXPECT_FALSE(monitors[0].xineramaOnly);
    EXPECT_EQ(monitors[0].x, 0);
    EXPECT_EQ(monitors[1].name, "XINERAMA-1");
    EXPECT_TRUE(monitors[1].xineramaOnly);
    EXPECT_EQ(monitors[1].x, 1024);
    EXPECT_EQ(monitors[1].width, 1024);
}

TEST(ReadMonitors, RandrMonitorsComeWithTheirNamesAndThePrimaryFlag) {
    WindowManagerSession session(false, ServerLayout{"2048x768x24", {}});
    if (!session.Started()) GTEST_SKIP() << session.Why();
    Display* peer = session.Peer();
    XRRMonitorInfo* right = XRRAllocateMonitor(peer, 0);
    right->name = XInternAtom(peer, "right", False);
    right->x = 1024, right->y = 0, right->width = 1024, right->height = 768, right->primary = True;
    XRRSetMonitor(peer, DefaultRootWindow(peer), right);
    XFree(right);
    XSync(peer, False);
    const std::vector<Monitor> monitors = platform::native::ReadMonitors(peer);
    const Monitor* chosen = ChooseMonitor(monitors, "primary");
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->name, "right");
    EXPECT_EQ(chosen->x, 1024);
    EXPECT_EQ(ChooseMonitor(monitors, "right"), chosen);
}

}  // namespace
