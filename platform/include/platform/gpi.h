// Drawing: presentation spaces, filling, borders, text, fonts, pointers and icons.
//
// Coordinates of a presentation space have their origin at the lower-left corner of its window (or
// surface) and y grows upwards; rectangles include their left and bottom edges and exclude their right and
// top edges. Handles are 32-bit values; a destroyed handle is never valid again.
#pragma once

#include "platform/gpi_colors.h"
#include "platform/gpi_errors.h"
#include "platform/gpi_fonts.h"
#include "platform/gpi_pointers.h"
#include "platform/types.h"

// WinDrawBorder flags.
inline constexpr ULONG DB_PATCOPY = 0x0000;
inline constexpr ULONG DB_INTERIOR = 0x0008;
inline constexpr ULONG DB_STANDARD = 0x0100;  // widths count in system border widths

// WinDrawText flags.
inline constexpr ULONG DT_LEFT = 0x0000;
inline constexpr ULONG DT_QUERYEXTENT = 0x0002;
inline constexpr ULONG DT_TOP = 0x0000;
inline constexpr ULONG DT_CENTER = 0x0100;
inline constexpr ULONG DT_RIGHT = 0x0200;
inline constexpr ULONG DT_VCENTER = 0x0400;
inline constexpr ULONG DT_BOTTOM = 0x0800;
inline constexpr ULONG DT_MNEMONIC = 0x2000;
inline constexpr ULONG DT_WORDBREAK = 0x4000;
inline constexpr ULONG DT_ERASERECT = 0x8000;

extern "C" {

// A presentation space for the whole window, until WinReleasePS.
HPS WinGetPS(HWND hwnd);
BOOL WinReleasePS(HPS hps);

// Starts painting the window's update region: the presentation space (`hps`, or a new one when
// NULLHANDLE) is clipped to it, the region is validated, and `prclPaint` (optional) receives its bounding
// rectangle. WinEndPaint ends it and releases a presentation space that WinBeginPaint made.
HPS WinBeginPaint(HWND hwnd, HPS hps, PRECTL prclPaint);
BOOL WinEndPaint(HPS hps);

// Fills the rectangle with a colour of the presentation space's colour mode (index or RGB).
BOOL WinFillRect(HPS hps, const RECTL* prcl, LONG lColor);

// Draws a border `cx` wide at the sides and `cy` high at the bottom and top, inside the rectangle, in
// clrFore; DB_INTERIOR fills the inside with clrBack. With DB_STANDARD the widths count in system border
// widths.
BOOL WinDrawBorder(HPS hps, const RECTL* prcl, LONG cx, LONG cy, LONG clrFore, LONG clrBack, ULONG flCmd);

// Draws one line of text in the rectangle, aligned by DT_LEFT/DT_CENTER/DT_RIGHT and DT_TOP/DT_VCENTER/
// DT_BOTTOM, clipped to it. The line ends at a line feed or carriage return; with DT_WORDBREAK it ends
// after the last whole word that fits. DT_MNEMONIC underlines the character after a "~". DT_QUERYEXTENT
// draws nothing and leaves the text's extent in *prcl. `cchText` -1 means a zero-terminated text. Returns
// the number of characters consumed (drawn, or that would be drawn), line break included.
LONG WinDrawText(HPS hps, LONG cchText, PCSZ lpchText, PRECTL prcl, LONG clrFore, LONG clrBack, ULONG flCmd);

}  // extern "C"
