// Position, state, z-order, activation, focus, hit testing and painting.
#include "WinTest.h"

namespace wintest {
namespace {

// Checks how moving, sizing, showing, ordering, activating and painting change a window, and which
// messages it gets. A test acts on a window, compares the log with the expected sequence and
// queries the state that results. PositionTest starts from one hidden recorder window w,
// ActivationTest from three visible frames of which one is active. ExpectSequence on the log also
// empties it, so successive checks see only what happened since the last one.
class PositionTest : public WinTest {
  protected:
    void SetUp() override {
        WinTest::SetUp();
        w = CreateRecorder(HWND_DESKTOP, 1, 10, 10, 100, 50, 0);
        log.Take();
    }
    HWND w = NULLHANDLE;
};

TEST_F(PositionTest, SetWindowPosSendsWhatChanged) {
    struct Case {
        const char* context;
        LONG x, y, cx, cy;
        ULONG fl;
        std::vector<Expected> expected;
    };
    // The rows run in order on the same window, and each starts from what the one before left. The
    // first changes 100 by 50 to 120 by 60, so the second asks for the size the window already has
    // and must send nothing. The show and hide rows depend on each other in the same way.
    const Case cases[] = {
        {"SWP_SIZE",
         0,
         0,
         120,
         60,
         SWP_SIZE,
         {{WM_SIZE, kMp1 | kMp2, MPFROM2SHORT(100, 50), MPFROM2SHORT(120, 60)}}},
        {"SWP_SIZE to the same size", 0, 0, 120, 60, SWP_SIZE, {}},
        {"SWP_MOVE with CS_MOVENOTIFY", 20, 30, 0, 0, SWP_MOVE, {{WM_MOVE}}},
        {"SWP_SHOW of a hidden window", 0, 0, 0, 0, SWP_SHOW, {{WM_SHOW, kMp1, MPFROMSHORT(TRUE)}}},
        {"SWP_SHOW of a shown window", 0, 0, 0, 0, SWP_SHOW, {}},
        {"SWP_HIDE", 0, 0, 0, 0, SWP_HIDE, {{WM_SHOW, kMp1, MPFROMSHORT(FALSE)}}},
        {"SWP_MOVE | SWP_SIZE | SWP_SHOW",
         1,
         2,
         3,
         4,
         SWP_MOVE | SWP_SIZE | SWP_SHOW,
         {{WM_SIZE}, {WM_MOVE}, {WM_SHOW}}},
    };
    // Showing and sizing a window also make it need painting, which is not part of what the rows
    // compare.
    log.Ignore({WM_PAINT});
    for (const auto& c : cases) {
        ASSERT_TRUE(WinSetWindowPos(w, NULLHANDLE, c.x, c.y, c.cx, c.cy, c.fl)) << c.context;
        EXPECT_TRUE(ExpectSequence(log, c.expected, c.context));
    }
    // The stored state must be that of the last row, with position, size and visibility taken from
    // one combined call.
    SWP swp;
    ASSERT_TRUE(WinQueryWindowPos(w, &swp));
    EXPECT_EQ(swp.x, 1);
    EXPECT_EQ(swp.y, 2);
    EXPECT_EQ(swp.cx, 3);
    EXPECT_EQ(swp.cy, 4);
    EXPECT_TRUE(swp.fl & SWP_SHOW);
}

TEST_F(PositionTest, MoveNotifiesOnlyClassesThatAskAndMultPosMovesEach) {
    // The class style is 0, so it lacks CS_MOVENOTIFY. Its procedure writes to the same log as the
    // recorder windows, so a WM_MOVE sent to it by mistake would be seen.
    WinRegisterClass(
        hab, "NoMoveNotify",
        [](HWND h, ULONG m, MPARAM mp1, MPARAM mp2) -> MRESULT {
            LogCall(RecorderLog(), h, m, mp1, mp2);
            return WinDefWindowProc(h, m, mp1, mp2);
        },
        0, 0);
    const HWND plain = WinCreateWindow(HWND_DESKTOP, "NoMoveNotify", "", 0, 0, 0, 0, 0, NULLHANDLE, HWND_TOP,
                                       2, nullptr, nullptr);
    log.Take();
    // SWP lists cy before cx and y before x. The numbers 5, 6 therefore mean y = 5 and x = 6 for
    // w, and 7, 8 mean y = 7 and x = 8 for plain.
    SWP swps[2] = {{SWP_MOVE, 0, 0, 5, 6, NULLHANDLE, w, 0, 0},
                   {SWP_MOVE, 0, 0, 7, 8, NULLHANDLE, plain, 0, 0}};
    ASSERT_TRUE(WinSetMultWindowPos(hab, swps, 2));
    EXPECT_TRUE(
        ExpectSequence(log, {{WM_MOVE, kWindow, nullptr, nullptr, w}}, "only CS_MOVENOTIFY gets WM_MOVE"));
    SWP swp;
    // plain was told nothing, but it has to have moved all the same.
    WinQueryWindowPos(plain, &swp);
    EXPECT_EQ(swp.x, 8);
    EXPECT_EQ(swp.y, 7);
}

TEST_F(PositionTest, MinimizeMaximizeRestoreFollowInStyleBits) {
    // Keeps just the two state bits, so comparing with one of them also proves that the other is
    // clear.
    const auto style = [&] { return WinQueryWindowULong(w, QWL_STYLE) & (WS_MINIMIZED | WS_MAXIMIZED); };
    WinSetWindowPos(w, NULLHANDLE, 0, 0, 0, 0, SWP_MINIMIZE);
    EXPECT_EQ(style(), WS_MINIMIZED);
    // Maximizes straight from the minimized state: the new bit has to replace the old one.
    WinSetWindowPos(w, NULLHANDLE, 0, 0, 0, 0, SWP_MAXIMIZE);
    EXPECT_EQ(style(), WS_MAXIMIZED);
    RECTL rcl;
    WinQueryWindowRect(w, &rcl);
    EXPECT_EQ(rcl.xRight, WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN));
    // The restored rectangle is the one from before the minimize, x = 10 and cx = 100. Going on
    // from minimized to maximized must not have overwritten it.
    WinSetWindowPos(w, NULLHANDLE, 0, 0, 0, 0, SWP_RESTORE);
    EXPECT_EQ(style(), 0u);
    SWP swp;
    WinQueryWindowPos(w, &swp);
    EXPECT_EQ(swp.x, 10);
    EXPECT_EQ(swp.cx, 100);
}

TEST_F(PositionTest, ZOrderTopBottomAndBehind) {
    const HWND a = CreateRecorder(HWND_DESKTOP, 2, 0, 0, 1, 1, 0);
    const HWND b = CreateRecorder(HWND_DESKTOP, 3, 0, 0, 1, 1, 0);  // order now: b, a, w
    // Collects the desktop's children from top to bottom. The enumeration handle has to be ended
    // after the loop.
    const auto order = [] {
        std::vector<HWND> list;
        const HENUM e = WinBeginEnumWindows(HWND_DESKTOP);
        for (HWND h; (h = WinGetNextWindow(e)) != NULLHANDLE;) list.push_back(h);
        WinEndEnumWindows(e);
        return list;
    };
    WinSetWindowPos(w, HWND_TOP, 0, 0, 0, 0, SWP_ZORDER);
    EXPECT_EQ(order(), (std::vector<HWND>{w, b, a}));
    WinSetWindowPos(w, HWND_BOTTOM, 0, 0, 0, 0, SWP_ZORDER);
    EXPECT_EQ(order(), (std::vector<HWND>{b, a, w}));
    // A window as the second argument means directly behind it, so w moves from the end to the
    // place between b and a.
    WinSetWindowPos(w, b, 0, 0, 0, 0, SWP_ZORDER);
    EXPECT_EQ(order(), (std::vector<HWND>{b, w, a}));
    const HWND child = CreateRecorder(a, 4, 0, 0, 1, 1, 0);
    // child belongs to a while w belongs to the desktop, so there is no common order to place w
    // in, and the call fails.
    EXPECT_FALSE(WinSetWindowPos(w, child, 0, 0, 0, 0, SWP_ZORDER)) << "not a sibling";
}

TEST_F(PositionTest, ActivationAndFocusMessages) {
    const HWND other = CreateRecorder(HWND_DESKTOP, 2, 0, 0, 10, 10);
    const HWND child = CreateRecorder(other, 3, 0, 0, 5, 5);
    log.Ignore({WM_PAINT});
    log.Take();
    // Activating w also gives it the focus, which the next call has to take away again.
    ASSERT_TRUE(WinSetWindowPos(w, NULLHANDLE, 0, 0, 0, 0, SWP_SHOW | SWP_ACTIVATE));
    // Setting the focus to a child activates the top-level window it belongs to, here other.
    ASSERT_TRUE(WinSetFocus(HWND_DESKTOP, child));
    EXPECT_EQ(WinQueryActiveWindow(HWND_DESKTOP), other);
    EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), child);
    // The old window is deactivated and loses the focus before the new one gains either. In the
    // last entry mp1 names w, the window that had the focus before.
    EXPECT_TRUE(
        ExpectSequence(log,
                       {{WM_SHOW, kWindow, nullptr, nullptr, w},
                        {WM_ACTIVATE, kMp1 | kWindow, MPFROMSHORT(TRUE), nullptr, w},
                        {WM_SETFOCUS, kMp2 | kWindow, nullptr, MPFROMSHORT(TRUE), w},
                        {WM_ACTIVATE, kMp1 | kWindow, MPFROMSHORT(FALSE), nullptr, w},
                        {WM_SETFOCUS, kMp2 | kWindow, nullptr, MPFROMSHORT(FALSE), w},
                        {WM_ACTIVATE, kMp1 | kWindow, MPFROMSHORT(TRUE), nullptr, other},
                        {WM_SETFOCUS, kMp1 | kMp2 | kWindow, MPFROMHWND(w), MPFROMSHORT(TRUE), child}},
                       "SWP_SHOW | SWP_ACTIVATE of w, then focus to another window's child"));
    EXPECT_EQ(WinQueryWindow(HWND_DESKTOP, QW_TOP), other) << "each activation raises: w, then other";
}

TEST_F(PositionTest, VisibilityNeedsTheAncestorsAndWindowFromPointFindsShownWindows) {
    // The child's lower left corner is at 10 + 5 = 15 on the screen and it reaches to 35, so the
    // point (20, 20) lies in both windows.
    const HWND child = CreateRecorder(w, 2, 5, 5, 20, 20);
    EXPECT_FALSE(WinIsWindowVisible(child)) << "parent hidden";
    WinShowWindow(w, TRUE);
    EXPECT_TRUE(WinIsWindowVisible(child));
    POINTL pt{20, 20};
    // FALSE looks at the desktop's direct children only, while TRUE goes down to the deepest
    // window.
    EXPECT_EQ(WinWindowFromPoint(HWND_DESKTOP, &pt, FALSE), w);
    EXPECT_EQ(WinWindowFromPoint(HWND_DESKTOP, &pt, TRUE), child);
    pt = {500, 500};
    EXPECT_EQ(WinWindowFromPoint(HWND_DESKTOP, &pt, TRUE), HWND_DESKTOP);
    // This point is off the screen, so not even the desktop is returned, unlike for the bare spot
    // at (500, 500).
    pt = {5000, 5};
    EXPECT_EQ(WinWindowFromPoint(HWND_DESKTOP, &pt, TRUE), NULLHANDLE);
    // Hidden windows are passed over, so the search ends at the parent.
    WinShowWindow(child, FALSE);
    pt = {20, 20};
    EXPECT_EQ(WinWindowFromPoint(HWND_DESKTOP, &pt, TRUE), w);
    POINTL mapped{1, 1};
    WinShowWindow(child, TRUE);
    // The offsets add up along the parents: 1 + 5 + 10 = 16.
    ASSERT_TRUE(WinMapWindowPoints(child, HWND_DESKTOP, &mapped, 1));
    EXPECT_EQ(mapped.x, 16);
    EXPECT_EQ(mapped.y, 16);
}

TEST_F(PositionTest, PaintComesWhenTheQueueIsOtherwiseIdle) {
    // Posted before the window is shown, yet logged after WM_SHOW: that one is sent straight away,
    // while this waits for the queue to be read.
    WinPostMsg(w, WM_USER, nullptr, nullptr);
    WinShowWindow(w, TRUE);
    EXPECT_TRUE(ExpectSequence(log, {{WM_SHOW}}, "show sends WM_SHOW at once"));
    RECTL update;
    // Showing the window invalidates the whole of it, 100 by 50.
    ASSERT_TRUE(WinQueryUpdateRect(w, &update));
    EXPECT_EQ(update.xRight, 100);
    EXPECT_EQ(update.yTop, 50);
    ASSERT_TRUE(platform::sim::RunUntilIdle());
    EXPECT_TRUE(
        ExpectSequence(log, {{WM_USER, kPosted}, {WM_PAINT, kPosted}}, "posted message first, then paint"));
    EXPECT_FALSE(WinQueryUpdateRect(w, &update)) << "WinDefWindowProc validated it";
    // Painting has left nothing to update, so a part is made invalid first; otherwise
    // WinUpdateWindow would have no reason to paint.
    RECTL part{0, 0, 10, 10};
    WinInvalidateRect(w, &part, FALSE);
    ASSERT_TRUE(WinUpdateWindow(w));
    // The message is sent and not posted, so it is in the log without the queue having been run.
    EXPECT_TRUE(ExpectSequence(log, {{WM_PAINT, kSent}}, "WinUpdateWindow paints at once"));
}

TEST_F(PositionTest, DisabledUpdatesHideWithoutShowMessage) {
    WinShowWindow(w, TRUE);
    // Drops the WM_SHOW of this first show. Its paint is still outstanding, because the queue has
    // not been run.
    log.Take();
    ASSERT_TRUE(WinEnableWindowUpdate(w, FALSE));
    EXPECT_FALSE(WinIsWindowVisible(w));
    ASSERT_TRUE(WinEnableWindowUpdate(w, TRUE));
    EXPECT_TRUE(WinIsWindowVisible(w));
    ASSERT_TRUE(platform::sim::RunUntilIdle());
    // The show and the renewed updates are covered by a single WM_PAINT.
    EXPECT_TRUE(ExpectSequence(log, {{WM_PAINT, kPosted}}, "no WM_SHOW, one repaint"));
    ASSERT_TRUE(WinEnableWindow(w, FALSE));
    EXPECT_FALSE(WinIsWindowEnabled(w));
    EXPECT_TRUE(ExpectSequence(log, {{WM_ENABLE, kMp1, MPFROMSHORT(FALSE)}}, "disable"));
}

// Three visible frames, created bottom to top: low, mid, high; high is active.
class ActivationTest : public WinTest {
  protected:
    static constexpr char kFrameClass[] = "RecorderFrame";
    void SetUp() override {
        WinTest::SetUp();
        CLASSINFO info{};
        ASSERT_TRUE(WinQueryClassInfo(hab, kRecorderClass, &info));
        // The frames take over the recorder's procedure and window data, so their messages land in
        // log. Their style is CS_FRAME alone: without CS_MOVENOTIFY they get no WM_MOVE, and the
        // sequences below have none.
        ASSERT_TRUE(WinRegisterClass(hab, kFrameClass, info.pfnWindowProc, CS_FRAME, info.cbWindowData));
        // Each frame is created on top of the previous one, and all three have the same rectangle,
        // so only the order decides which one a point hits.
        for (HWND* frame : {&low, &mid, &high}) {
            *frame = WinCreateWindow(HWND_DESKTOP, kFrameClass, "", WS_VISIBLE, 100, 100, 200, 100,
                                     NULLHANDLE, HWND_TOP, 0, nullptr, nullptr);
        }
        ASSERT_TRUE(WinSetActiveWindow(HWND_DESKTOP, high));
        // Focus messages accompany activation; leaving them out keeps the sequences to the
        // activation itself.
        log.Ignore({WM_PAINT, WM_SETFOCUS});
        log.Take();
    }
    HWND TopOfZOrder() { return WinQueryWindow(HWND_DESKTOP, QW_TOP); }
    HWND low = NULLHANDLE, mid = NULLHANDLE, high = NULLHANDLE;
};

TEST_F(ActivationTest, HidingOrDestroyingTheActiveFrameHandsActivationToTheNextVisibleOne) {
    // mid is the next visible frame below high, so it takes over.
    WinShowWindow(high, FALSE);
    EXPECT_EQ(WinQueryActiveWindow(HWND_DESKTOP), mid);
    EXPECT_TRUE(ExpectSequence(log,
                               {{WM_SHOW, kWindow | kMp1, MPFROMSHORT(FALSE), nullptr, high},
                                {WM_ACTIVATE, kWindow | kMp1, MPFROMSHORT(FALSE), nullptr, high},
                                {WM_ACTIVATE, kWindow | kMp1, MPFROMSHORT(TRUE), nullptr, mid}},
                               "hide of the active frame"));
    // Activation moves on while mid still exists: it is told of the loss first, and WM_DESTROY
    // comes last.
    WinDestroyWindow(mid);
    EXPECT_EQ(WinQueryActiveWindow(HWND_DESKTOP), low);
    EXPECT_TRUE(ExpectSequence(log,
                               {{WM_ACTIVATE, kWindow | kMp1, MPFROMSHORT(FALSE), nullptr, mid},
                                {WM_ACTIVATE, kWindow | kMp1, MPFROMSHORT(TRUE), nullptr, low},
                                {WM_DESTROY, kWindow, nullptr, nullptr, mid}},
                               "destroy of the active frame"));
    // high still exists but is hidden, and a hidden frame is no candidate, so no window is active.
    WinDestroyWindow(low);
    EXPECT_EQ(WinQueryActiveWindow(HWND_DESKTOP), NULLHANDLE) << "only the hidden frame is left";
}

TEST_F(ActivationTest, ActivationRaises) {
    // low was created first and lies at the bottom, so finding it on top shows that the activation
    // raised it.
    ASSERT_TRUE(WinSetActiveWindow(HWND_DESKTOP, low));
    EXPECT_EQ(TopOfZOrder(), low);
    EXPECT_EQ(WinQueryActiveWindow(HWND_DESKTOP), low);
}

TEST_F(ActivationTest, MinimizedFrameLeavesHitTestingAndActivationAndRestoresItsRectangle) {
    // This point lies inside the common rectangle of the three frames, from (100, 100) to (300,
    // 200).
    POINTL inside{150, 150};
    WinSetWindowPos(high, NULLHANDLE, 0, 0, 0, 0, SWP_MINIMIZE);
    SWP swp;
    WinQueryWindowPos(high, &swp);
    EXPECT_EQ(swp.cx, WinQuerySysValue(HWND_DESKTOP, SV_CXMINMAXICON));
    EXPECT_EQ(swp.cy, WinQuerySysValue(HWND_DESKTOP, SV_CYMINMAXICON));
    // high has shrunk to the size of an icon and no longer covers the point, so the next frame,
    // mid, is found.
    EXPECT_EQ(WinWindowFromPoint(HWND_DESKTOP, &inside, FALSE), mid);
    EXPECT_EQ(WinQueryActiveWindow(HWND_DESKTOP), mid);
    EXPECT_TRUE(ExpectSequence(log,
                               {{WM_SIZE, kWindow | kMp2, nullptr, MPFROM2SHORT(48, 48), high},
                                {WM_ACTIVATE, kWindow | kMp1, MPFROMSHORT(FALSE), nullptr, high},
                                {WM_ACTIVATE, kWindow | kMp1, MPFROMSHORT(TRUE), nullptr, mid}},
                               "minimize of the active frame"));
    // mid became active in the meantime, and activation raises, so restoring alone could leave it
    // above high. HWND_TOP puts high in front again for the hit test at the end.
    WinSetWindowPos(high, HWND_TOP, 0, 0, 0, 0, SWP_RESTORE | SWP_ZORDER);
    WinQueryWindowPos(high, &swp);
    EXPECT_EQ(swp.fl & SWP_MINIMIZE, 0u);
    // The position and size must be those from before the minimize, not those of the icon.
    EXPECT_EQ(swp.x, 100);
    EXPECT_EQ(swp.cx, 200);
    EXPECT_EQ(swp.cy, 100);
    EXPECT_EQ(WinWindowFromPoint(HWND_DESKTOP, &inside, FALSE), high);
}

}  // namespace
}  // namespace wintest
