/*
 * Builds the state the hook tests start from and the messages they feed in. SetUp needs the base
 * class's queue before it can create windows; it then makes a hidden bar window and writes known
 * values into the shared hook state, which outlives a single test. CreateTopWindow records its
 * windows so that TearDown can destroy them before the queue goes. MouseMove and Char only build
 * messages, while TakeBarMessages drains what the hooks posted.
 */
#include "HookTestSupport.h"

namespace {

constexpr char kTestClass[] = "HookTestWindow";

MRESULT TestWindowProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

}  // namespace

void HookTest::SetUp() {
    QueueTest::SetUp();
    WinRegisterClass(hab, kTestClass, TestWindowProc, 0, 0);
    hwndBar = CreateTopWindow(0, 0, 1024, 40, false);
    shared.hwndBar = hwndBar;
    shared.fBarShown = FALSE;
    shared.fWaitAck = FALSE;
    shared.location = 2;
    shared.fInputHook = TRUE;
    shared.xMax = kXMax;
    shared.yMax = kYMax;
    shared.fCycling = FALSE;
    shared.fHotKeys = TRUE;
    shared.hotKeyFlags = kDefaultHotKeys.flags;
    shared.hotKeyScan1 = kDefaultHotKeys.scanForward;
    shared.hotKeyScan2 = kDefaultHotKeys.scanReverse;
    shared.delay = 0;
    shared.fDelayPending = FALSE;
}

void HookTest::TearDown() {
    // The result is ignored, since some tests have already destroyed a window in the list.
    for (HWND hwnd : windows) WinDestroyWindow(hwnd);
    QueueTest::TearDown();
}

std::vector<LoggedMessage> HookTest::TakeBarMessages() {
    std::vector<LoggedMessage> list;
    QMSG qmsg{};
    // The filter on window and message range leaves other messages in the queue.
    while (WinPeekMsg(hab, &qmsg, hwndBar, HM_SHOW_HIDE, HM_DELAY_EXPIRED, PM_REMOVE)) {
        list.push_back({qmsg.hwnd, qmsg.msg, qmsg.mp1, qmsg.mp2, Origin::kPosted});
    }
    return list;
}

HWND HookTest::CreateTopWindow(LONG x, LONG y, LONG cx, LONG cy, bool visible) {
    const HWND hwnd = WinCreateWindow(HWND_DESKTOP, kTestClass, "", visible ? WS_VISIBLE : 0, x, y, cx, cy,
                                      NULLHANDLE, HWND_TOP, 0, nullptr, nullptr);
    EXPECT_NE(hwnd, NULLHANDLE);
    windows.push_back(hwnd);
    return hwnd;
}

QMSG HookTest::MouseMove(LONG x, LONG y, USHORT shiftFlags) {
    return QMSG{NULLHANDLE, WM_MOUSEMOVE, MPVOID, MPFROM2SHORT(0, shiftFlags), 0, {x, y}, 0};
}

// Packs mp1 as WM_CHAR has it: flags in the low half, repeat count 1, scan code in the top byte.
// Scan 0x34 gives 0x34010000 plus the flags.
QMSG HookTest::Char(USHORT flags, UCHAR scan, HWND hwnd) {
    return QMSG{hwnd,   WM_CHAR, MPFROMLONG(ULONG(flags) | (1u << 16) | (ULONG(scan) << 24)), MPVOID, 0,
                {0, 0}, 0};
}
