// The private messages the bar window receives, by their numbers (WM_USER + n).
#pragma once

#include "platform/win_messages.h"

inline constexpr ULONG BM_SHOW_HIDE = WM_USER + 0;    // from DRAVHOOK: mp1 1 = show, 0 = hide
inline constexpr ULONG BM_BUTTON_MENU = WM_USER + 1;  // from a task button: mp1 1 = its menu opens, 0 = ended
inline constexpr ULONG BM_SWITCH_ADDED = WM_USER + 2;    // mp1 = switch handle
inline constexpr ULONG BM_SWITCH_CHANGED = WM_USER + 3;  // mp1 = switch handle
inline constexpr ULONG BM_SWITCH_REMOVED = WM_USER + 4;  // mp1 = switch handle
inline constexpr ULONG BM_REFRESH = WM_USER + 5;         // rebuild the buttons
inline constexpr ULONG BM_HOTKEY_STEP = WM_USER + 6;     // mp1 0 = forward, 1 = reverse
inline constexpr ULONG BM_HOTKEY_END = WM_USER + 7;      // the cycle ends
inline constexpr ULONG BM_START_DELAY = WM_USER + 8;     // start the delay timer
inline constexpr ULONG BM_DELAY_EXPIRED = WM_USER + 9;   // posted to itself; DRAVHOOK's input hook decides
inline constexpr ULONG BM_HELP = WM_USER + 10;           // to the agent window: show help panel mp1

static_assert(BM_SHOW_HIDE == 4096 && BM_DELAY_EXPIRED == 4105 && BM_HELP == 4106);
