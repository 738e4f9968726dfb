// The switch list: the system's list of running programs, one entry per program, each named by a switch
// handle. Handles are never reused while the list lives. Every addition, change and removal is sent to the
// Window List's client as WM_SWITCHLISTNOTIFY (see shell_host.h); an entry whose window is destroyed is
// removed with it.
#pragma once

#include <cstddef>

#include "platform/types.h"

using HPROGRAM = LHANDLE;

// uchVisibility values.
inline constexpr ULONG SWL_INVISIBLE = 1;
inline constexpr ULONG SWL_VISIBLE = 4;
// fbJump values.
inline constexpr ULONG SWL_NOTJUMPABLE = 1;
inline constexpr ULONG SWL_JUMPABLE = 2;

// bProgType values; other values are other kinds of program.
inline constexpr ULONG PROG_DEFAULT = 0;
inline constexpr ULONG PROG_WINDOWABLEVIO = 2;  // a text-mode program in a window
inline constexpr ULONG PROG_PM = 3;
inline constexpr ULONG PROG_WINDOWEDVDM = 7;

inline constexpr size_t MAXNAMEL = 60;

// Error code (low half of the ERRORID) for a handle that names no entry.
inline constexpr ULONG PMERR_INVALID_SWITCH_HANDLE = 0x1301;

// One entry. The layout is the stored and exchanged one: fixed-width fields, 96 bytes.
struct SWCNTRL {
    HWND hwnd;      // the program's frame window, or 0
    HWND hwndIcon;  // its icon, or 0
    HPROGRAM hprog;
    PID idProcess;
    ULONG idSession;
    ULONG uchVisibility;           // SWL_VISIBLE, SWL_INVISIBLE
    ULONG fbJump;                  // SWL_JUMPABLE, SWL_NOTJUMPABLE
    CHAR szSwtitle[MAXNAMEL + 4];  // at most 63 characters and a zero byte
    ULONG bProgType;               // PROG_*
};
using PSWCNTRL = SWCNTRL*;

// A handle and its entry: one 100-byte record of a snapshot.
struct SWENTRY {
    HSWITCH hswitch;
    SWCNTRL swctl;
};
using PSWENTRY = SWENTRY*;

// A snapshot: the number of records followed by that many records (4 + 100 * n bytes).
struct SWBLOCK {
    ULONG cswentry;
    SWENTRY aswentry[1];
};
using PSWBLOCK = SWBLOCK*;

static_assert(sizeof(SWCNTRL) == 96);
static_assert(sizeof(SWENTRY) == 100);
static_assert(offsetof(SWBLOCK, aswentry) == 4);

extern "C" {

// Adds an entry; its hwnd, when not 0, must name a window. Returns the new handle, 0 on failure.
HSWITCH WinAddSwitchEntry(const SWCNTRL* pswctl);
// Each returns 0 on success, else the error code (also set as the calling thread's error information).
ULONG WinRemoveSwitchEntry(HSWITCH hsw);
ULONG WinChangeSwitchEntry(HSWITCH hsw, const SWCNTRL* pswctl);
ULONG WinQuerySwitchEntry(HSWITCH hsw, PSWCNTRL pswctl);
// Restores the program's window if it is minimized, shows it, brings it to the top and activates it.
ULONG WinSwitchToProgram(HSWITCH hsw);
// The handle of the entry whose hwnd is this window, else 0. idProcess is not needed: window handles are
// unique across the system.
HSWITCH WinQuerySwitchHandle(HWND hwnd, PID idProcess);
// With no buffer: the number of entries. With a buffer: as many records as fit in cbBuf, in the order the
// entries were added, their count written to cswentry and returned.
ULONG WinQuerySwitchList(HAB hab, PSWBLOCK pswblk, ULONG cbBuf);

}  // extern "C"
