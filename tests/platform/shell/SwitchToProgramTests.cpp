// WinSwitchToProgram: the program's frame is restored if minimized, shown, brought to the top and activated.
#include "ShellTest.h"

namespace shelltest {
namespace {

// Keeps two frames, of which only the target has a switch entry. A test calls Prepare to put the
// target at a disadvantage, switches to it through hsw, and then checks the outcome with
// ExpectSwitchedTo or against the message log.
class SwitchToProgramTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        target = CreateRecorder(HWND_DESKTOP, 1, 10, 20, 300, 200);
        other = CreateRecorder(HWND_DESKTOP, 2, 0, 0, 100, 100);
        const SWCNTRL e = Entry(target, "Target");
        hsw = WinAddSwitchEntry(&e);
    }

    // Puts the target in a state, with the other frame on top and active.
    void Prepare(ULONG fl) {
        // The zero coordinates are ignored, since neither SWP_MOVE nor SWP_SIZE is set. With fl =
        // 0 the target is merely sent to the bottom.
        WinSetWindowPos(target, HWND_BOTTOM, 0, 0, 0, 0, fl | SWP_ZORDER);
        WinSetWindowPos(other, HWND_TOP, 0, 0, 0, 0, SWP_ZORDER | SWP_ACTIVATE);
        // Drops what the preparation logged, so that a sequence checked later begins with the
        // switch.
        log.Take();
    }

    void ExpectSwitchedTo() {
        const ULONG style = WinQueryWindowULong(target, QWL_STYLE);
        EXPECT_FALSE(style & WS_MINIMIZED);
        EXPECT_TRUE(WinIsWindowVisible(target));
        EXPECT_EQ(WinQueryWindow(HWND_DESKTOP, QW_TOP), target);
        EXPECT_EQ(WinQueryActiveWindow(HWND_DESKTOP), target);
        SWP swp;
        // A failed ASSERT returns from this helper only; the calling test goes on with its next
        // case.
        ASSERT_TRUE(WinQueryWindowPos(target, &swp));
        EXPECT_EQ(swp.x, 10);
        EXPECT_EQ(swp.cx, 300) << "restored to its size before minimizing";
    }

    HWND target = NULLHANDLE, other = NULLHANDLE;
    HSWITCH hsw = NULLHANDLE;
};

TEST_F(SwitchToProgramTest, ActivatesTheFrameWhateverItsState) {
    struct Case {
        const char* state;
        ULONG fl;
    };
    const Case cases[] = {{"minimized and hidden", SWP_MINIMIZE | SWP_HIDE},
                          {"minimized", SWP_MINIMIZE},
                          {"hidden", SWP_HIDE},
                          {"behind another frame", 0}};
    // The cases share one target without resetting it: each successful switch leaves it restored,
    // shown and active, ready for the next Prepare.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        Prepare(c.fl);
        ASSERT_EQ(WinSwitchToProgram(hsw), 0u);
        ExpectSwitchedTo();
    }
}

TEST_F(SwitchToProgramTest, MinimizedFrameIsShownThenActivated) {
    Prepare(SWP_MINIMIZE | SWP_HIDE);
    ASSERT_EQ(WinSwitchToProgram(hsw), 0u);
    // The order matters: the frame regains its 300 x 200 size before it is shown, and the other
    // frame is deactivated before the target is activated. The flags pick what is compared, so a
    // null parameter without its flag is only a filler. The focus messages are marked optional.
    EXPECT_TRUE(ExpectSequence(log,
                               {{WM_SIZE, kMp2 | kWindow, nullptr, MPFROM2SHORT(300, 200), target},
                                {WM_SHOW, kMp1 | kWindow, MPFROMSHORT(TRUE), nullptr, target},
                                {WM_ACTIVATE, kMp1 | kWindow, MPFROMSHORT(FALSE), nullptr, other},
                                {WM_SETFOCUS, kWindow | kOptional, nullptr, nullptr, other},
                                {WM_ACTIVATE, kMp1 | kWindow, MPFROMSHORT(TRUE), nullptr, target},
                                {WM_SETFOCUS, kWindow | kOptional, nullptr, nullptr, target}},
                               "WinSwitchToProgram of a minimized, hidden frame: restored to its size"));
}

}  // namespace
}  // namespace shelltest
