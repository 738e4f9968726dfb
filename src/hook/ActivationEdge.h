// Whether the pointer is at the bar's activation edge or corner, and nothing else stands in the way.
#pragma once

#include "HookShared.h"
#include "platform/types.h"

// The location table alone: whether (x, y) lies on the edge or corner of `location` (0 and above 12: never).
bool IsAtLocationEdge(ULONG location, USHORT x, USHORT y, LONG xMax, LONG yMax);

// The location table, then no capture, no visible system-modal window and no mouse button down.
bool IsAtActivationEdge(const HookShared& shared, USHORT x, USHORT y);

// The system-modal window if there is one and it is visible, else NULLHANDLE.
HWND VisibleSysModalWindow();
