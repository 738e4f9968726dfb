// The messages DRAVHOOK posts to the bar window (all posted, never sent) and the one it inspects.
#pragma once

#include "platform/win_messages.h"

inline constexpr ULONG HM_SHOW_HIDE = WM_USER + 0;       // mp1 1 = show the bar, 0 = hide it
inline constexpr ULONG HM_SWITCH_ADDED = WM_USER + 2;    // mp1 = switch handle
inline constexpr ULONG HM_SWITCH_CHANGED = WM_USER + 3;  // mp1 = switch handle
inline constexpr ULONG HM_SWITCH_REMOVED = WM_USER + 4;  // mp1 = switch handle
inline constexpr ULONG HM_GCP_DESTROYED = WM_USER + 5;   // a Golden CommPass window is being destroyed
inline constexpr ULONG HM_HOTKEY_STEP = WM_USER + 6;     // mp1 0 = forward, 1 = reverse
inline constexpr ULONG HM_HOTKEY_END = WM_USER + 7;      // the cycle ends
inline constexpr ULONG HM_START_DELAY = WM_USER + 8;     // the bar starts its delay timer
inline constexpr ULONG HM_DELAY_EXPIRED = WM_USER + 9;  // posted by the bar to itself; seen by the input hook

static_assert(HM_SHOW_HIDE == 4096 && HM_DELAY_EXPIRED == 4105);
