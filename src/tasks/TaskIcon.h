// Which icon a task shows, and the Workplace object that owns its frame.
#pragma once

#include "platform/shl.h"
#include "platform/wps.h"

// Asked of a frame on desktops without the class method: the object, 0, or a value with all ones in its
// upper 16 bits, which means none.
inline constexpr ULONG kQueryFrameObject = 0x0407;

// The Workplace object whose view the frame is, or null.
WPObject* ObjectFromFrame(HWND hwndFrame);

// The first usable icon of: the icon cache (seamless WIN-OS/2 windows), the frame's own icon (PM and
// default programs), the Workplace object's icon, the frame's icon (other programs), the system program icon.
HPOINTER ChooseIcon(const SWCNTRL& record, HSWITCH hswitch, WPObject* object);

// False for 0 and for icons whose bitmaps are no longer there.
bool IsUsableIcon(HPOINTER hptr);
