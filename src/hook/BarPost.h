// Posting to the bar window: the hooks' only way of reaching the bar.
#pragma once

#include "HookShared.h"
#include "platform/win.h"

// Posts `msg` with mp1 = `param` and mp2 = 0 to the bar window; whether the post succeeded.
inline bool PostToBar(const HookShared& shared, ULONG msg, ULONG param = 0) {
    return WinPostMsg(shared.hwndBar, msg, MPFROMLONG(param), MPVOID) != FALSE;
}
