// The program-file icon of a seamless WIN-OS/2 window. Its client window (class "SeamlessClass") keeps in
// window word 0 where the program's file name lies: a flat pointer, or, for a 16-bit window of the 2.x
// build, a 16:16 far pointer into a shared memory object.
#pragma once

#include "platform/types.h"

// The icon of the frame's program file (loaded without a private copy), or 0 when the frame is not a
// seamless window or has no icon.
HPOINTER LoadSeamlessIcon(HWND hwndFrame);

#if DRAVLEN_BUILD_2X
// The flat address of a 16:16 far pointer in the tiled memory of the 2.x system: selector 0x00AF, offset
// 0x0010 gives 0x00150010.
constexpr ULONG FlatFromFarPointer(ULONG farPointer) {
    return ((farPointer >> 16) >> 3 << 16) + (farPointer & 0xFFFF);
}
// The shared memory object holding a flat address starts at its 64 KB boundary.
constexpr ULONG SharedBaseOf(ULONG flat) {
    return flat & 0xFFFF0000;
}

// Loads the icon of the file name a far pointer locates, with read access to its shared memory object held
// around the load; 0 when the access is refused.
HPOINTER LoadIconThroughFarPointer(ULONG farPointer);
#endif
