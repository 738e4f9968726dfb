// The input hook (HK_INPUT): edge activation and auto-hide, the delay check and the hot keys.
//
// Each handler is a plain function of HookShared and the queue message it is handed, so any source of queue
// messages can drive it; InputHook(HAB, PQMSG, ULONG) is the procedure registered with the window manager.
#pragma once

#include "HookShared.h"
#include "platform/win.h"

// Dispatches on the message number; TRUE swallows the message.
BOOL InputHook(HookShared& shared, HAB hab, const QMSG& qmsg, ULONG fs);
BOOL InputHook(HAB hab, PQMSG pqmsg, ULONG fs);

// WM_MOUSEMOVE: asks the bar to show at the activation edge (or to start its delay), or to hide when the
// pointer leaves it for another top-level window.
void HandleMouseMove(HookShared& shared, const QMSG& qmsg, ULONG fs);
// HM_DELAY_EXPIRED to the bar: the delay expired; shows the bar if the pointer was still at the edge.
void HandleDelayCheck(HookShared& shared, const QMSG& qmsg, ULONG fs);
// WM_CHAR: starts, steps and ends a hot-key cycle; TRUE swallows the key.
BOOL HandleHotKey(HookShared& shared, HAB hab, const QMSG& qmsg, ULONG fs);
