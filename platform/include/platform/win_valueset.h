// The value set (WC_VALUESET): a grid of items (rows and columns counted from 1, row 1 at the top), each
// showing a colour, one of which is selected.
//
// Pointer: button 1 on an item selects it. Keyboard: the arrow keys move the selection to the neighbouring
// item (stopping at the edges), home and end to the first and last item, enter sends VN_ENTER. Each change of
// selection by the user sends VN_SELECT to the owner (WM_CONTROL, mp2 = row and column); VM_SELECTITEM
// selects without notifying.
#pragma once

#include "platform/types.h"

inline constexpr char WC_VALUESET[] = "#39";

// Styles: what the item values are, and borders.
inline constexpr ULONG VS_RGB = 0x0008;         // values are RGB colours
inline constexpr ULONG VS_COLORINDEX = 0x0010;  // values are colour indices
inline constexpr ULONG VS_BORDER = 0x0020;      // a border around the control
inline constexpr ULONG VS_ITEMBORDER = 0x0040;  // a border around each item

// Control data: the size of the grid.
struct VSCDATA {
    ULONG cbSize;
    USHORT usRowCount;
    USHORT usColumnCount;
};
static_assert(sizeof(VSCDATA) == 8);
using PVSCDATA = VSCDATA*;

// Messages. Items are named by (row, column) in the low and high halves of mp1.
inline constexpr ULONG VM_QUERYITEM = 0x0375;          // returns the item's value
inline constexpr ULONG VM_QUERYSELECTEDITEM = 0x0378;  // returns (row, column), (0, 0) when none
inline constexpr ULONG VM_SELECTITEM = 0x0379;         // TRUE, FALSE for an item outside the grid
inline constexpr ULONG VM_SETITEM = 0x037A;            // mp2 = value

// Notifications (WM_CONTROL, high half of mp1; mp2 = row and column).
inline constexpr USHORT VN_SELECT = 120;
inline constexpr USHORT VN_ENTER = 121;
inline constexpr USHORT VN_SETFOCUS = 124;
inline constexpr USHORT VN_KILLFOCUS = 125;
