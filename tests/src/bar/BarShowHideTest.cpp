// Showing and hiding on DRAVHOOK's requests: every request is acknowledged, a repeated one changes nothing;
// a show dismisses a foreign menu, hides the indicator, surfaces the LaunchPad when so set and builds one
// button per task; a hide destroys them and brings the indicator back. And the delay through DRAVHOOK's
// input hook on the virtual clock.
#include "BarTest.h"
#include "RecordingWindow.h"
#include "SequenceCheck.h"
#include "bar/BarMessages.h"
#include "platform/dos_system.h"
#include "platform/sim.h"
#include "platform/win_menus.h"
#include "tasks/IndicatorWindow.h"

namespace bartest {
namespace {

using testsupport::Expected;
using testsupport::ExpectSequence;
using testsupport::kMp1;
using testsupport::kWindow;

constexpr ULONG kLaunchPadId = 2055;

bool IsTopWindow(HWND hwnd) {
    return WinQueryWindow(HWND_DESKTOP, QW_TOP) == hwnd;
}

struct Request {
    ULONG mp1;
    bool shown;  // afterwards
};

using ShowHideTest = BarTest;

TEST_F(ShowHideTest, EveryRequestIsAcknowledgedAndOnlyAChangeActs) {
    AddPrograms(3);
    BarWindow& b = MakeBar();
    const HWND indicator = b.Indicator()->Window();
    ASSERT_TRUE(WinIsWindowVisible(indicator));
    const Request requests[] = {
        {1, true},          {1, true},           {0, false},
        {0, false},         {7, false},  // a foreign value is neither
        {0x00010001, true},              // only the low word counts
        {2, true},          {0x00010000, false},
    };
    HWND firstButton = NULLHANDLE;
    for (const Request& r : requests) {
        SCOPED_TRACE(::testing::Message() << "mp1 " << r.mp1);
        hook.fWaitAck = TRUE;
        PostToBar(BM_SHOW_HIDE, r.mp1);
        EXPECT_FALSE(hook.fWaitAck) << "acknowledged";
        EXPECT_EQ(b.IsShown(), r.shown);
        EXPECT_EQ(WinIsWindowVisible(b.Window()) != 0, r.shown);
        EXPECT_EQ(WinIsWindowVisible(indicator) != 0, !r.shown);
        EXPECT_EQ(b.TaskCount(), r.shown ? 3u : 0u);
        EXPECT_EQ(b.Tasks() != nullptr, r.shown);
        if (r.shown) {
            EXPECT_TRUE(IsTopWindow(b.Window()));
            if (firstButton != NULLHANDLE) {
                EXPECT_EQ(b.TaskButton(0), firstButton) << "a repeated show rebuilds nothing";
            }
            firstButton = b.TaskButton(0);
        } else {
            EXPECT_FALSE(WinIsWindow(hab, firstButton)) << "the buttons are destroyed";
            firstButton = NULLHANDLE;
        }
    }
}

TEST_F(ShowHideTest, HidingHidesTheShownFlyoverAndADisabledIndicatorStaysHidden) {
    WriteProfileLong("fIndicator", 0);
    AddPrograms(2);
    BarWindow& b = MakeBar();
    PostToBar(BM_SHOW_HIDE, 1);
    WinSendMsg(b.Window(), WM_CONTROLPOINTER, MPFROMLONG(1), nullptr);
    const HWND flyover = b.ShownFlyover();
    ASSERT_TRUE(WinIsWindowVisible(flyover));
    PostToBar(BM_SHOW_HIDE, 0);
    EXPECT_FALSE(WinIsWindow(hab, flyover));
    EXPECT_EQ(b.ShownFlyover(), NULLHANDLE);
    EXPECT_EQ(b.FlyoverIndex(), kNoFlyover);
    EXPECT_FALSE(WinIsWindowVisible(b.Indicator()->Window()));
}

TEST_F(ShowHideTest, AShowDismissesAMenuOfAnotherProgram) {
    MakeBar();
    const HWND menu = WinCreateWindow(HWND_DESKTOP, WC_MENU, "", WS_VISIBLE, 100, 100, 80, 60, NULLHANDLE,
                                      HWND_TOP, 77, nullptr, nullptr);
    windows.push_back(menu);
    WinSetFocus(HWND_DESKTOP, menu);
    Record(menu);
    PostToBar(BM_SHOW_HIDE, 1);
    EXPECT_TRUE(ExpectSequence(TakeLog(), {{MM_ENDMENUMODE, kMp1 | kWindow, MPFROMLONG(TRUE), nullptr, menu}},
                               "show with a foreign menu focused"));
}

struct LaunchPadCase {
    ULONG fLaunchpad;
    bool oldSystem;  // the 2.x build on a system before Warp
    bool surfaced;
};

void PrintTo(const LaunchPadCase& c, std::ostream* os) {
    *os << "fLaunchpad " << c.fLaunchpad << (c.oldSystem ? " old system" : "");
}

class LaunchPad : public BarTest, public ::testing::WithParamInterface<LaunchPadCase> {
  protected:
    void TearDown() override {
        BarTest::TearDown();
        platform::SetSystemVersion(20, 40);
    }
};

TEST_P(LaunchPad, IsBroughtUpWithTheBarWhenSoSet) {
    const LaunchPadCase& c = GetParam();
    const HWND launchPad = testsupport::CreateRecorder(HWND_DESKTOP, kLaunchPadId, 300, 300, 200, 50);
    windows.push_back(launchPad);
    const HWND other = testsupport::CreateRecorder(HWND_DESKTOP, 1, 100, 100, 400, 400);
    windows.push_back(other);
    WinSetActiveWindow(HWND_DESKTOP, other);
    if (c.oldSystem) platform::SetSystemVersion(20, 10);
    BarWindow& b = MakeBar();
    b.settings.fLaunchpad = c.fLaunchpad;  // as the Location page sets it
    PostToBar(BM_SHOW_HIDE, 1);
    EXPECT_EQ(WinQueryActiveWindow(HWND_DESKTOP) == launchPad, c.surfaced);
    EXPECT_TRUE(IsTopWindow(b.Window())) << "the bar stays above it";
}

INSTANTIATE_TEST_SUITE_P(Bar, LaunchPad,
                         ::testing::Values(LaunchPadCase{1, false, true}, LaunchPadCase{0, false, false}
#if DRAVLEN_BUILD_2X
                                           ,
                                           LaunchPadCase{1, true, false}
#endif
                                           ));

// The delay: DRAVHOOK's input hook asks for the timer at the edge, and decides when the bar's own
// WM_USER+9 passes through it after the delay.
TEST_F(ShowHideTest, ADelayedShowWaitsForTheTimer) {
    WriteProfileLong("delayTime", 500);
    AddPrograms(2);
    BarWindow& b = MakeBar();
    platform::sim::MovePointer(500, 300);
    Settle();
    platform::sim::MovePointer(500, 0);
    Settle();
    EXPECT_FALSE(b.IsShown());
    platform::sim::AdvanceClock(499);
    Settle();
    EXPECT_FALSE(b.IsShown());
    platform::sim::AdvanceClock(1);
    Settle();
    EXPECT_TRUE(b.IsShown());
    EXPECT_EQ(b.TaskCount(), 2u);
}

TEST_F(ShowHideTest, APointerThatLeftBeforeTheDelayShowsNothing) {
    WriteProfileLong("delayTime", 500);
    BarWindow& b = MakeBar();
    platform::sim::MovePointer(500, 300);
    Settle();
    platform::sim::MovePointer(500, 0);
    Settle();
    platform::sim::MovePointer(500, 300);
    Settle();
    platform::sim::AdvanceClock(600);
    Settle();
    EXPECT_FALSE(b.IsShown());
}

TEST_F(ShowHideTest, WithoutADelayThePointerAtTheEdgeShowsAtOnceAndAwayHides) {
    AddPrograms(2);
    BarWindow& b = MakeBar();
    platform::sim::MovePointer(500, 300);
    Settle();
    platform::sim::MovePointer(500, 0);
    Settle();
    EXPECT_TRUE(b.IsShown());
    platform::sim::MovePointer(100, 80);  // onto a program's frame
    Settle();
    EXPECT_FALSE(b.IsShown());
}

}  // namespace
}  // namespace bartest
