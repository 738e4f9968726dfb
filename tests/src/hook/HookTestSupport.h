// A fixture for the hook procedures against the real window manager: the test thread's queue, a bar window
// whose queue is read back with WinPeekMsg, and HookShared set as HookInstall leaves it (hooks not set).
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "HookMessages.h"
#include "HookShared.h"
#include "QueueTest.h"
#include "SequenceCheck.h"
#include "platform/win.h"
#include "platform/win_inputstream.h"

using namespace testsupport;

// What the bar window is expected to find in its queue.
using BarSequence = std::vector<Expected>;
// A message posted to the bar window, with both parameters checked.
inline Expected BarPost(ULONG msg, ULONG mp1, ULONG mp2 = 0) {
    return {msg, kPosted | kMp1 | kMp2, MPFROMLONG(mp1), MPFROMLONG(mp2)};
}

inline constexpr LONG kXMax = 1023;  // the default screen is 1024 x 768
inline constexpr LONG kYMax = 767;

class HookTest : public testsupport::QueueTest<> {
  public:
    void SetUp() override;
    void TearDown() override;

    // Every message of the hooks (HM_SHOW_HIDE to HM_DELAY_EXPIRED) waiting for the bar window, taken out of
    // its queue.
    std::vector<LoggedMessage> TakeBarMessages();
    // A visible top-level window of the test class.
    HWND CreateTopWindow(LONG x, LONG y, LONG cx, LONG cy, bool visible = true);

    static QMSG MouseMove(LONG x, LONG y, USHORT shiftFlags = 0);
    static QMSG Char(USHORT flags, UCHAR scan, HWND hwnd = NULLHANDLE);

    HookShared& shared = SharedHookState();
    HWND hwndBar = NULLHANDLE;
    std::vector<HWND> windows;
};
