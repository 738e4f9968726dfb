// The list box (WC_LISTBOX): a list of text items, each with a pointer-wide item handle, with single or
// multiple selection, a vertical and optionally a horizontal scroll bar.
//
// Pointer: button 1 on an item selects it (single selection) or toggles it (LS_MULTIPLESEL). On a scroll bar
// the arrows step a line (vertical) or an average character (horizontal), the trough beside the thumb a
// page, and the thumb is dragged. Keyboard: up, down,
// page up, page down, home and end move the cursor item (and, with single selection, the selection);
// space toggles the cursor item with LS_MULTIPLESEL; left and right scroll horizontally; enter sends
// LN_ENTER; a character moves the cursor to the next item that starts with it, in either case. Every change
// of selection, by the user or by LM_SELECTITEM, sends LN_SELECT to the owner (WM_CONTROL, mp1 = id and code,
// mp2 = the list box).
#pragma once

#include "platform/types.h"

inline constexpr char WC_LISTBOX[] = "#7";

// Styles.
inline constexpr ULONG LS_MULTIPLESEL = 0x0001;
inline constexpr ULONG LS_HORZSCROLL = 0x0008;

// Item indexes and special results (signed 16-bit values in mp1 and in results).
inline constexpr SHORT LIT_END = -1;
inline constexpr SHORT LIT_SORTASCENDING = -2;
inline constexpr SHORT LIT_SORTDESCENDING = -3;
inline constexpr SHORT LIT_FIRST = -1;
inline constexpr SHORT LIT_NONE = -1;
inline constexpr SHORT LIT_ERROR = -3;

// Messages. Indexes are signed 16-bit values in the low half of mp1.
inline constexpr ULONG LM_QUERYITEMCOUNT = 0x0160;  // returns the number of items
inline constexpr ULONG LM_INSERTITEM = 0x0161;      // mp1 = index or LIT_*, mp2 = text; returns the index
inline constexpr ULONG LM_SETTOPINDEX = 0x0162;     // mp1 = index shown first
inline constexpr ULONG LM_DELETEITEM = 0x0163;      // mp1 = index; returns the items left
inline constexpr ULONG LM_SELECTITEM = 0x0164;      // mp1 = index or LIT_NONE (all), mp2 = TRUE/FALSE
inline constexpr ULONG LM_QUERYSELECTION = 0x0165;  // mp1 = LIT_FIRST or the index to search after
inline constexpr ULONG LM_SETITEMTEXT = 0x0166;     // mp1 = index, mp2 = text
inline constexpr ULONG LM_QUERYITEMTEXTLENGTH = 0x0167;  // mp1 = index; returns the length or LIT_ERROR
inline constexpr ULONG LM_QUERYITEMTEXT =
    0x0168;  // mp1 = index, buffer size; mp2 = buffer; returns the length
inline constexpr ULONG LM_SETITEMHANDLE = 0x0169;    // mp1 = index, mp2 = handle
inline constexpr ULONG LM_QUERYITEMHANDLE = 0x016A;  // mp1 = index; returns the handle
inline constexpr ULONG LM_QUERYTOPINDEX = 0x016C;
inline constexpr ULONG LM_DELETEALL = 0x016E;

// Notifications (WM_CONTROL, high half of mp1).
inline constexpr USHORT LN_SELECT = 1;
inline constexpr USHORT LN_SETFOCUS = 2;
inline constexpr USHORT LN_KILLFOCUS = 3;
inline constexpr USHORT LN_SCROLL = 4;
inline constexpr USHORT LN_ENTER = 5;
