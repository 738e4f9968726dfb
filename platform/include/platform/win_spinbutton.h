// The spin button (WC_SPINBUTTON): a one-line field holding a number between two limits, with up and down
// arrows.
//
// An arrow (pointer on the upper or lower half of the arrow column, or the up and down keys) first sends
// SPBN_UPARROW or SPBN_DOWNARROW to the owner. If the owner changed the value while handling it (for
// example by SPBM_SPINUP with its own step), that is the whole effect of the arrow; otherwise the control
// steps the value by one itself. So an owner that spins by 100 on each notification moves the value by
// exactly 100 per press, and one that ignores the notifications gets steps of one. Spinning stops at the
// limits (no wrap-around). Every change of the value sends SPBN_CHANGE.
//
// Typing edits the field unless SPBS_READONLY; SPBS_NUMERICONLY refuses all but digits (with a warning
// beep). The typed text becomes the value through SPBM_QUERYVALUE with SPBQ_UPDATEIFVALID or
// SPBQ_ALWAYSUPDATE. A spin button is its own master unless SPBM_SETMASTER names another one; with
// SPBM_SETMASTER NULLHANDLE it stays on its own. A servant shows no arrows: the master's arrows spin the
// servant that has the focus (which keeps it, and whose owner gets the notifications), or else the master.
#pragma once

#include "platform/types.h"

inline constexpr char WC_SPINBUTTON[] = "#32";

// Styles.
inline constexpr ULONG SPBS_ALLCHARACTERS = 0x0000;
inline constexpr ULONG SPBS_NUMERICONLY = 0x0001;
inline constexpr ULONG SPBS_READONLY = 0x0002;
inline constexpr ULONG SPBS_JUSTLEFT = 0x0008;
inline constexpr ULONG SPBS_JUSTRIGHT = 0x0004;
inline constexpr ULONG SPBS_JUSTCENTER = 0x000C;
inline constexpr ULONG SPBS_SERVANT = 0x0000;
inline constexpr ULONG SPBS_MASTER = 0x0010;
inline constexpr ULONG SPBS_NOBORDER = 0x0020;

// Messages.
inline constexpr ULONG SPBM_SETTEXTLIMIT = 0x0202;     // mp1 = maximum number of characters
inline constexpr ULONG SPBM_SPINUP = 0x0203;           // mp1 = number of steps
inline constexpr ULONG SPBM_SPINDOWN = 0x0204;         // mp1 = number of steps
inline constexpr ULONG SPBM_QUERYVALUE = 0x0205;       // mp1 = LONG* or null; mp2 = (buffer size, SPBQ_*)
inline constexpr ULONG SPBM_SETLIMITS = 0x0207;        // mp1 = upper, mp2 = lower limit (LONG)
inline constexpr ULONG SPBM_SETCURRENTVALUE = 0x0208;  // mp1 = value (LONG), kept within the limits
inline constexpr ULONG SPBM_SETMASTER = 0x0209;        // mp1 = master spin button or NULLHANDLE
inline constexpr ULONG SPBM_QUERYLIMITS = 0x020C;      // mp1 = LONG* upper, mp2 = LONG* lower

// SPBM_QUERYVALUE options: whether the typed text becomes the value.
inline constexpr USHORT SPBQ_UPDATEIFVALID = 0;
inline constexpr USHORT SPBQ_ALWAYSUPDATE = 1;
inline constexpr USHORT SPBQ_DONOTUPDATE = 3;

// Notifications (WM_CONTROL, high half of mp1; mp2 = the spin button).
inline constexpr USHORT SPBN_UPARROW = 0x020A;
inline constexpr USHORT SPBN_DOWNARROW = 0x020B;
inline constexpr USHORT SPBN_ENDSPIN = 0x020C;
inline constexpr USHORT SPBN_CHANGE = 0x020D;
inline constexpr USHORT SPBN_SETFOCUS = 0x020E;
inline constexpr USHORT SPBN_KILLFOCUS = 0x020F;
