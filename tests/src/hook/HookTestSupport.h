// A fixture for the hook procedures against the real window manager: the test thread's queue, a bar window
// whose queue is read back with WinPeekMsg, and HookShared set as HookInstall leaves it (hooks not set).
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "HookShared.h"
#include "platform/win.h"
#include "platform/win_inputstream.h"

// A message as the bar window received it.
struct Posted {
    ULONG msg;
    ULONG mp1;
    ULONG mp2 = 0;
    bool operator==(const Posted&) const = default;
};
void PrintTo(const Posted& p, std::ostream* os);

using PostedList = std::vector<Posted>;

inline constexpr LONG kXMax = 1023;  // the default screen is 1024 x 768
inline constexpr LONG kYMax = 767;

class HookTest : public ::testing::Test {
  public:
    void SetUp() override;
    void TearDown() override;

    // Every message of the hooks (WM_USER to WM_USER+9) waiting for the bar window, taken out of its queue.
    PostedList TakeBarMessages();
    // A visible top-level window of the test class.
    HWND CreateTopWindow(LONG x, LONG y, LONG cx, LONG cy, bool visible = true);

    static QMSG MouseMove(LONG x, LONG y, USHORT shiftFlags = 0);
    static QMSG Char(USHORT flags, UCHAR scan, HWND hwnd = NULLHANDLE);

    HookShared& shared = SharedHookState();
    HAB hab = NULLHANDLE;
    HMQ hmq = NULLHANDLE;
    HWND hwndBar = NULLHANDLE;
    std::vector<HWND> windows;
};
