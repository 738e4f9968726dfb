// CenterWindow on desktops of a few sizes, with windows smaller and larger than the desktop.
#include <gtest/gtest.h>

#include <ostream>

#include "QueueTest.h"
#include "foundation/CenterWindow.h"
#include "platform/win.h"

using testsupport::QueueTest;

namespace {

// Each case sets the desktop size through the system values, creates a window off centre, calls
// CenterWindow and reads the position back. The size must come back unchanged. The fixture saves
// the real desktop size first and restores it afterwards.
struct CenterCase {
    LONG cxDesktop, cyDesktop, cx, cy;
    LONG x, y;
    friend void PrintTo(const CenterCase& c, std::ostream* os) {
        *os << c.cx << "x" << c.cy << " on " << c.cxDesktop << "x" << c.cyDesktop;
    }
};

class CenterWindowTest : public QueueTest<::testing::TestWithParam<CenterCase>> {
  protected:
    void SetUp() override {
        QueueTest::SetUp();
        cxScreen = WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN);
        cyScreen = WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN);
        WinRegisterClass(hab, "FoundationCentred", WinDefWindowProc, 0, 0);
    }
    // The system values are not tied to one test, so they are put back while the queue still
    // exists.
    void TearDown() override {
        WinSetSysValue(HWND_DESKTOP, SV_CXSCREEN, cxScreen);
        WinSetSysValue(HWND_DESKTOP, SV_CYSCREEN, cyScreen);
        QueueTest::TearDown();
    }

    LONG cxScreen = 0, cyScreen = 0;
};

TEST_P(CenterWindowTest, MovesTheWindowToTheMiddleKeepingItsSize) {
    const CenterCase& c = GetParam();
    WinSetSysValue(HWND_DESKTOP, SV_CXSCREEN, c.cxDesktop);
    WinSetSysValue(HWND_DESKTOP, SV_CYSCREEN, c.cyDesktop);
    // No case expects the starting position 3, 4, so a window that was not moved fails.
    const HWND hwnd = WinCreateWindow(HWND_DESKTOP, "FoundationCentred", "", WS_VISIBLE, 3, 4, c.cx, c.cy,
                                      NULLHANDLE, HWND_TOP, 1, nullptr, nullptr);
    ASSERT_NE(hwnd, NULLHANDLE);

    CenterWindow(hwnd);

    SWP swp{};
    WinQueryWindowPos(hwnd, &swp);
    EXPECT_EQ(swp.x, c.x);
    EXPECT_EQ(swp.y, c.y);
    EXPECT_EQ(swp.cx, c.cx);
    EXPECT_EQ(swp.cy, c.cy);
    WinDestroyWindow(hwnd);
}

// Half the difference is rounded towards zero: (641 - 200) / 2 gives 220, and (640 - 651) / 2
// gives -5, not -6. A larger window sticks out evenly on both sides.
INSTANTIATE_TEST_SUITE_P(Sizes, CenterWindowTest,
                         ::testing::Values(CenterCase{640, 480, 200, 100, 220, 190},
                                           CenterCase{641, 481, 200, 100, 220, 190},
                                           CenterCase{1024, 768, 1024, 768, 0, 0},
                                           CenterCase{640, 480, 800, 600, -80, -60},
                                           CenterCase{640, 480, 651, 491, -5, -5}));

}  // namespace
