// Hook kinds for WinSetHook and WinReleaseHook. The procedure types are in win_types.h:
// HK_INPUT takes PFNHOOK_INPUT, HK_SENDMSG PFNHOOK_SENDMSG, HK_DESTROYWINDOW PFNHOOK_DESTROYWINDOW.
#pragma once

#include "platform/types.h"

inline constexpr LONG HK_SENDMSG = 0;
inline constexpr LONG HK_INPUT = 1;
inline constexpr LONG HK_DESTROYWINDOW = 16;

// hmq argument of WinSetHook for a system-wide hook.
inline constexpr HMQ HMQ_SYSTEM = 0;
