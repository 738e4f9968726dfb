// Frames: frame controls by creation flags, frame information, icon, system menu, system commands, the title
// bar's document atom and switch entry, and what the frame draws.
#include "ControlsTest.h"
#include "SurfacePixels.h"
#include "platform/shl.h"

namespace controlstest {
namespace {

class FrameTest : public ControlsTest {
  protected:
    // Makes a standard window whose client is a message recorder, then puts the frame at (100,
    // 100) with a size of 300 by 200; the numbers in the tests below count from that position. The
    // client handle goes into the fixture's `client` member, so a second call replaces the first
    // one's handle. When creation fails, the null frame is returned for the test to check.
    HWND StdWindow(ULONG flags, ULONG style = WS_VISIBLE) {
        HWND frame = WinCreateStdWindow(HWND_DESKTOP, style, &flags, kRecorderClass, "Editor", 0, NULLHANDLE,
                                        0, &client);
        if (frame) WinSetWindowPos(frame, HWND_TOP, 100, 100, 300, 200, SWP_MOVE | SWP_SIZE);
        return frame;
    }
    LONG Pixel(HWND top, LONG x, LONG y) { return testsupport::WindowPixel(top, x, y); }
    // TRUE in the upper half of mp1 widens the search to submenus. The system menu keeps its
    // commands in a pull-down, so they are not among its top-level items.
    static bool Valid(HWND frame, USHORT command) {
        HWND sysmenu = WinWindowFromID(frame, FID_SYSMENU);
        return LONGFROMMR(WinSendMsg(sysmenu, MM_ISITEMVALID, MPFROM2SHORT(command, TRUE), nullptr)) != 0;
    }
    HWND client = NULLHANDLE;
};

TEST_F(FrameTest, FrameControlsFollowTheCreationFlags) {
    HWND frame = StdWindow(FCF_TITLEBAR | FCF_SYSMENU | FCF_MINMAX | FCF_SIZEBORDER);
    ASSERT_NE(frame, NULLHANDLE);
    char name[12] = {};
    // The returned length leaves out the terminating zero, hence 2 for "#1".
    EXPECT_EQ(WinQueryClassName(frame, sizeof name, name), 2);
    EXPECT_STREQ(name, "#1");
    EXPECT_NE(WinWindowFromID(frame, FID_SYSMENU), NULLHANDLE);
    EXPECT_NE(WinWindowFromID(frame, FID_TITLEBAR), NULLHANDLE);
    EXPECT_EQ(WinWindowFromID(frame, FID_CLIENT), client);
    // Both windows are asked, because the FI_FRAME bit is what tells a frame from a client: it
    // must be set for one and clear for the other.
    EXPECT_EQ(LONGFROMMR(WinSendMsg(frame, WM_QUERYFRAMEINFO, nullptr, nullptr)) & FI_FRAME, FI_FRAME);
    EXPECT_EQ(LONGFROMMR(WinSendMsg(client, WM_QUERYFRAMEINFO, nullptr, nullptr)) & FI_FRAME, 0u);
    // The client fills what the border and the title row leave.
    SWP swp{};
    WinQueryWindowPos(client, &swp);
    const LONG border = WinQuerySysValue(HWND_DESKTOP, SV_CXSIZEBORDER);
    EXPECT_EQ(swp.x, border);
    EXPECT_EQ(swp.cx, 300 - 2 * border);
    EXPECT_EQ(swp.cy, 200 - 2 * border - WinQuerySysValue(HWND_DESKTOP, SV_CYTITLEBAR));
    char title[8] = {};
    WinQueryWindowText(WinWindowFromID(frame, FID_TITLEBAR), sizeof title, title);
    EXPECT_STREQ(title, "Editor");
    WinDestroyWindow(frame);
}

// The frame keeps its width at most 320 when asked to adjust a move or size.
MRESULT NarrowFrameProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
// Holds the procedure that WinSubclassWindow replaced. It has to be set before the next message
// reaches the frame, since NarrowFrameProc hands each one on through it.
PFNWP frameProc = nullptr;
MRESULT NarrowFrameProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    if (msg == WM_ADJUSTWINDOWPOS) {
        auto* swp = static_cast<PSWP>(mp1);
        // The width is cut before the frame's own procedure sees the structure. Only cx changes,
        // so the left edge stays where the drag put it.
        if (swp->cx > 320) swp->cx = 320;
    }
    return frameProc(hwnd, msg, mp1, mp2);
}

TEST_F(FrameTest, DraggingTheTitleBarMovesTheFrameAndDraggingTheBorderSizesIt) {
    HWND frame = StdWindow(FCF_TITLEBAR | FCF_SIZEBORDER);
    frameProc = WinSubclassWindow(frame, NarrowFrameProc);
    Run();
    // Drags from the screen point (x, y) by (dx, dy) in two moves. The queue runs after the press,
    // so that the frame is already tracking when the pointer moves, and again before the release,
    // so that the moves have been handled by then.
    const auto drag = [&](LONG x, LONG y, LONG dx, LONG dy) {
        sim::MovePointer(x, y);
        sim::PressButton(1);
        Run();
        sim::MovePointer(x + dx / 2, y + dy / 2);
        sim::MovePointer(x + dx, y + dy);
        Run();
        sim::ReleaseButton(1);
        Run();
    };
    const auto position = [frame] {
        SWP swp{};
        WinQueryWindowPos(frame, &swp);
        return std::vector<LONG>{swp.x, swp.y, swp.cx, swp.cy};
    };
    // The frame's top edge is at 100 + 200 = 300, since y grows upwards. Going down past the
    // border and 2 more pixels lands in the title bar and not on the sizing border.
    const LONG titleY = 100 + 200 - WinQuerySysValue(HWND_DESKTOP, SV_CXSIZEBORDER) - 2;
    drag(200, titleY, 30, -20);
    EXPECT_EQ(position(), (std::vector<LONG>{130, 80, 300, 200})) << "moved by the title bar";
    // A capture left behind would send the next press to the wrong window, so the drag must have
    // given it up.
    EXPECT_EQ(WinQueryCapture(HWND_DESKTOP), NULLHANDLE);
    // The frame now covers x from 130 to 429, so 429 is the outermost pixel of the right border.
    // Moving it by -40 gives a width of 300 - 40 = 260 and leaves the left edge alone.
    drag(130 + 300 - 1, 150, -40, 0);
    EXPECT_EQ(position(), (std::vector<LONG>{130, 80, 260, 200})) << "right border dragged inwards";
    // The corner moves two edges at once: x 130 - 10 = 120 with width 260 + 10 = 270, and y 80 -
    // 30 = 50 with height 200 + 30 = 230. The upper right corner stays in place.
    drag(130, 80, -10, -30);
    EXPECT_EQ(position(), (std::vector<LONG>{120, 50, 270, 230})) << "lower-left corner dragged outwards";
    // The drag asks for 270 + 100 = 370, which NarrowFrameProc cuts to 320.
    drag(120 + 270 - 1, 150, 100, 0);
    EXPECT_EQ(position(), (std::vector<LONG>{120, 50, 320, 230})) << "the frame's adjustment holds";
    WinDestroyWindow(frame);
}

TEST_F(FrameTest, FlagsZeroGiveABareFrameThatKeepsItsIcon) {
    // The second field holds the creation flags. With 0 there the frame gets neither a system menu
    // nor a title bar.
    FRAMECDATA data{sizeof(FRAMECDATA), 0, 0, 1};
    HWND frame = WinCreateWindow(HWND_DESKTOP, WC_FRAME, "Object", 0, 0, 0, 0, 0, NULLHANDLE, HWND_TOP, 1,
                                 &data, nullptr);
    ASSERT_NE(frame, NULLHANDLE);
    EXPECT_EQ(WinWindowFromID(frame, FID_SYSMENU), NULLHANDLE);
    EXPECT_EQ(WinWindowFromID(frame, FID_TITLEBAR), NULLHANDLE);
    EXPECT_EQ(LONGFROMMR(WinSendMsg(frame, WM_QUERYICON, nullptr, nullptr)), 0u);
    HPOINTER icon = WinQuerySysPointer(HWND_DESKTOP, SPTR_APPICON, FALSE);
    WinSendMsg(frame, WM_SETICON, MPFROMLONG(icon), nullptr);
    EXPECT_EQ(LONGFROMMR(WinSendMsg(frame, WM_QUERYICON, nullptr, nullptr)), icon);
    WinDestroyWindow(frame);
}

// The two frames differ only in FCF_MINMAX and FCF_TASKLIST. The first decides whether minimizing
// is valid and the second whether hiding is, while closing needs neither.
TEST_F(FrameTest, SystemMenuAnswersWhichCommandsAreValid) {
    HWND full = StdWindow(FCF_TITLEBAR | FCF_SYSMENU | FCF_MINMAX | FCF_TASKLIST);
    HWND plain = StdWindow(FCF_TITLEBAR | FCF_SYSMENU);
    EXPECT_TRUE(Valid(full, SC_MINIMIZE));
    EXPECT_TRUE(Valid(full, SC_MAXIMIZE));
    EXPECT_TRUE(Valid(full, SC_HIDE));
    EXPECT_TRUE(Valid(plain, SC_CLOSE));
    EXPECT_FALSE(Valid(plain, SC_MINIMIZE));
    EXPECT_FALSE(Valid(plain, SC_HIDE));
    WinDestroyWindow(full);
    WinDestroyWindow(plain);
}

TEST_F(FrameTest, SystemCommandsMinimizeMaximizeRestoreHideAndClose) {
    HWND frame = StdWindow(FCF_TITLEBAR | FCF_SYSMENU | FCF_MINMAX | FCF_SIZEBORDER);
    auto style = [&] { return WinQueryWindowULong(frame, QWL_STYLE); };
    WinSendMsg(frame, WM_SYSCOMMAND, MPFROMSHORT(SC_MINIMIZE), nullptr);
    EXPECT_TRUE(style() & WS_MINIMIZED);
    WinSendMsg(frame, WM_SYSCOMMAND, MPFROMSHORT(SC_MAXIMIZE), nullptr);
    EXPECT_TRUE(style() & WS_MAXIMIZED);
    EXPECT_FALSE(style() & WS_MINIMIZED);
    SWP swp{};
    WinQueryWindowPos(frame, &swp);
    EXPECT_EQ(swp.cx, WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN));
    // The frame went from minimized straight to maximized, so restoring must find the 300 it was
    // created with, not a size taken along the way.
    WinSendMsg(frame, WM_SYSCOMMAND, MPFROMSHORT(SC_RESTORE), nullptr);
    WinQueryWindowPos(frame, &swp);
    EXPECT_EQ(swp.cx, 300);
    EXPECT_FALSE(style() & (WS_MINIMIZED | WS_MAXIMIZED));
    WinSendMsg(frame, WM_SYSCOMMAND, MPFROMSHORT(SC_HIDE), nullptr);
    EXPECT_FALSE(WinIsWindowVisible(frame));
    // Uses up what the earlier commands left in the queue and the log, so that the sequence below
    // starts with the close.
    Run();
    // The close arrives as a posted message. WM_QUIT is optional in the list because the default
    // handling of WM_CLOSE posts it.
    WinSendMsg(frame, WM_SYSCOMMAND, MPFROMSHORT(SC_CLOSE), MPFROM2SHORT(CMDSRC_MENU, TRUE));
    EXPECT_TRUE(ExpectSequence(Of(Run(), client), {{WM_CLOSE, kPosted}, {WM_QUIT, kPosted | kOptional}},
                               "SC_CLOSE reaches the client"));
    WinDestroyWindow(frame);
}

TEST_F(FrameTest, MinimizeButtonClickSendsTheSystemCommand) {
    HWND frame = StdWindow(FCF_TITLEBAR | FCF_SYSMENU | FCF_MINMAX);
    Run();
    SWP minmax{};
    WinQueryWindowPos(WinWindowFromID(frame, FID_MINMAX), &minmax);
    // The control's position is relative to the frame, so the frame's own 100 is added to get
    // screen coordinates. Three pixels from the left edge falls on the minimize button, the first
    // of the pair.
    ClickAt(100 + minmax.x + 3, 100 + minmax.y + minmax.cy / 2);
    Run();
    EXPECT_TRUE(WinQueryWindowULong(frame, QWL_STYLE) & WS_MINIMIZED);
    WinDestroyWindow(frame);
}

TEST_F(FrameTest, TitleBarKeepsTheDocumentAtom) {
    HWND frame = StdWindow(FCF_TITLEBAR);
    HWND title = WinWindowFromID(frame, FID_TITLEBAR);
    // This message reads the stored atom: 0 before any was set, and afterwards the value given
    // with TBM_SETDOCATOM.
    EXPECT_EQ(LONGFROMMR(WinSendMsg(title, 0x0444, nullptr, nullptr)), 0u);
    WinSendMsg(title, TBM_SETDOCATOM, MPFROMLONG(0xC123), nullptr);
    EXPECT_EQ(LONGFROMMR(WinSendMsg(title, 0x0444, nullptr, nullptr)), 0xC123u);
    WinDestroyWindow(frame);
}

TEST_F(FrameTest, TaskListFlagAddsTheFramesSwitchEntryUntilItIsDestroyed) {
    HWND frame = StdWindow(FCF_TITLEBAR | FCF_TASKLIST);
    const HSWITCH handle = WinQuerySwitchHandle(frame, 0);
    ASSERT_NE(handle, NULLHANDLE);
    SWCNTRL entry{};
    EXPECT_EQ(WinQuerySwitchEntry(handle, &entry), 0u);
    EXPECT_STREQ(entry.szSwtitle, "Editor");
    WinDestroyWindow(frame);
    // The destroyed frame's handle serves only as a search key here; finding nothing shows that
    // the entry went with the window.
    EXPECT_EQ(WinQuerySwitchHandle(frame, 0), NULLHANDLE);
}

TEST_F(FrameTest, FrameIsDrawnWithTitleBarAndBorderAndHiddenControlsAreNotDrawn) {
    HWND frame = StdWindow(FCF_TITLEBAR | FCF_SIZEBORDER | FCF_DLGBORDER, WS_VISIBLE);
    // The client would cover the inside of the frame. Without it, the pixel at (52, 52) shows the
    // frame's own background.
    WinDestroyWindow(client);
    // Created without WS_VISIBLE; (52, 52) lies two pixels inside its lower left corner.
    HWND hidden =
        WinCreateWindow(frame, WC_BUTTON, "Hidden", 0, 50, 50, 60, 30, frame, HWND_TOP, 5, nullptr, nullptr);
    ASSERT_NE(hidden, NULLHANDLE);
    WinInvalidateRect(frame, nullptr, TRUE);
    Run();
    // The colours of the title and border depend on activation, so the expected ones are chosen by
    // the state the frame really has.
    const bool active = WinQueryActiveWindow(HWND_DESKTOP) == frame;
    const LONG titleColor =
        WinQuerySysColor(HWND_DESKTOP, active ? SYSCLR_ACTIVETITLE : SYSCLR_INACTIVETITLE, 0);
    const LONG border = WinQuerySysValue(HWND_DESKTOP, SV_CXSIZEBORDER);
    // The middle row of the title bar, counted from the bottom: the height of 200 less the border
    // and half the title height.
    const LONG titleRow = 200 - border - WinQuerySysValue(HWND_DESKTOP, SV_CYTITLEBAR) / 2;
    EXPECT_EQ(Pixel(frame, 5 + border, titleRow), titleColor);
    // Column 1 lies in the border proper, while column 0 is the thin outer line with a colour of
    // its own.
    EXPECT_EQ(Pixel(frame, 1, 100),
              WinQuerySysColor(HWND_DESKTOP, active ? SYSCLR_ACTIVEBORDER : SYSCLR_INACTIVEBORDER, 0));
    EXPECT_EQ(Pixel(frame, 0, 100), WinQuerySysColor(HWND_DESKTOP, SYSCLR_WINDOWFRAME, 0));
    EXPECT_EQ(Pixel(frame, 52, 52), WinQuerySysColor(HWND_DESKTOP, SYSCLR_DIALOGBACKGROUND, 0));
    // No invalidation follows, so showing the button has to cause its painting by itself.
    WinShowWindow(hidden, TRUE);
    Run();
    EXPECT_EQ(Pixel(frame, 52, 52), WinQuerySysColor(HWND_DESKTOP, SYSCLR_BUTTONMIDDLE, 0));
    WinDestroyWindow(frame);
}

// A frame without a client is a dialog's background, and its texts, check boxes and group box labels stand
// on it in the same colour, the one its presentation parameters give (the system's dialog background
// without them).
TEST_F(FrameTest, ADialogAndItsControlsShareOneBackground) {
    const HWND dialog = WinCreateWindow(HWND_DESKTOP, WC_FRAME, "", WS_VISIBLE, 100, 100, 300, 200,
                                        NULLHANDLE, HWND_TOP, 1, nullptr, nullptr);
    ASSERT_NE(dialog, NULLHANDLE);
    auto control = [&](const char* cls, const char* text, ULONG style, LONG y) {
        WinCreateWindow(dialog, cls, text, style | WS_VISIBLE, 20, y, 120, 20, dialog, HWND_BOTTOM, 0,
                        nullptr, nullptr);
    };
    control(WC_STATIC, "Text", SS_TEXT, 150);
    control(WC_BUTTON, "Box", BS_AUTOCHECKBOX, 110);
    control(WC_STATIC, "Group", SS_GROUPBOX, 40);
    const LONG system = WinQuerySysColor(HWND_DESKTOP, SYSCLR_DIALOGBACKGROUND, 0) & 0xFFFFFF;
    for (const LONG given : {-1L, 0x336699L}) {
        SCOPED_TRACE(given < 0 ? "system colour" : "presentation parameter");
        if (given >= 0) WinSetPresParam(dialog, PP_BACKGROUNDCOLOR, sizeof given, const_cast<LONG*>(&given));
        WinInvalidateRect(dialog, nullptr, TRUE);
        Run();
        const LONG expected = given < 0 ? system : given;
        EXPECT_EQ(Pixel(dialog, 200, 180), expected) << "the dialog";
        EXPECT_EQ(Pixel(dialog, 135, 160), expected) << "the text's rectangle";
        EXPECT_EQ(Pixel(dialog, 135, 120), expected) << "the check box's rectangle";
        EXPECT_EQ(Pixel(dialog, 28, 59), expected) << "the group box's label";
    }
    WinDestroyWindow(dialog);
}

}  // namespace
}  // namespace controlstest
