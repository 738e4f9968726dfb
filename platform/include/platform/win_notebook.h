// The notebook (WC_NOTEBOOK): pages with major tabs, a status line and page buttons; only the top page's
// window is shown, sized to the page area when inserted with BKA_AUTOPAGESIZE.
//
// Pointer: button 1 on a tab turns to that page; on the page buttons (bottom right) to the previous or next
// page. Keyboard, while the notebook has the focus: page down and page up turn to the next and previous
// page; the arrow keys along the tabs (up and down with tabs at the right or left, left and right with tabs
// at the top or bottom) do the same; home and end turn to the first and last page. Each turn, by the user
// or by BKM_TURNTOPAGE, sends BKN_PAGESELECTED to the owner with a PAGESELECTNOTIFY record in mp2.
#pragma once

#include "platform/types.h"

inline constexpr char WC_NOTEBOOK[] = "#40";

// Styles.
inline constexpr ULONG BKS_BACKPAGESBR = 0x0001;
inline constexpr ULONG BKS_BACKPAGESBL = 0x0002;
inline constexpr ULONG BKS_BACKPAGESTR = 0x0004;
inline constexpr ULONG BKS_BACKPAGESTL = 0x0008;
inline constexpr ULONG BKS_MAJORTABRIGHT = 0x0010;
inline constexpr ULONG BKS_MAJORTABLEFT = 0x0020;
inline constexpr ULONG BKS_MAJORTABTOP = 0x0040;
inline constexpr ULONG BKS_MAJORTABBOTTOM = 0x0080;
inline constexpr ULONG BKS_SQUARETABS = 0x0000;
inline constexpr ULONG BKS_ROUNDEDTABS = 0x0100;
inline constexpr ULONG BKS_SOLIDBIND = 0x0000;
inline constexpr ULONG BKS_SPIRALBIND = 0x0400;
inline constexpr ULONG BKS_STATUSTEXTLEFT = 0x0000;
inline constexpr ULONG BKS_STATUSTEXTRIGHT = 0x1000;
inline constexpr ULONG BKS_STATUSTEXTCENTER = 0x2000;

// Messages. Page ids are 32-bit values, never 0.
inline constexpr ULONG BKM_DELETEPAGE = 0x0380;      // mp1 = page id, mp2 = BKA_SINGLE or BKA_ALL; TRUE
inline constexpr ULONG BKM_INSERTPAGE = 0x0381;      // mp1 = reference page id, mp2 = (style, order); the id
inline constexpr ULONG BKM_TURNTOPAGE = 0x0383;      // mp1 = page id
inline constexpr ULONG BKM_QUERYPAGECOUNT = 0x0384;  // returns the number of pages
inline constexpr ULONG BKM_QUERYPAGEID = 0x0385;     // mp1 = reference page id, mp2 = (order, style); the id
inline constexpr ULONG BKM_QUERYPAGEDATA = 0x0386;   // mp1 = page id; returns the page data
inline constexpr ULONG BKM_QUERYPAGEWINDOWHWND = 0x0387;
inline constexpr ULONG BKM_QUERYTABTEXT = 0x038A;  // mp1 = page id, mp2 = BOOKTEXT*; returns the length
inline constexpr ULONG BKM_QUERYSTATUSLINETEXT = 0x038B;  // as BKM_QUERYTABTEXT
inline constexpr ULONG BKM_SETDIMENSIONS =
    0x038C;  // mp1 = (cx, cy), mp2 = BKA_MAJORTAB/BKA_MINORTAB/BKA_PAGEBUTTON
inline constexpr ULONG BKM_SETNOTEBOOKCOLORS = 0x038D;  // mp1 = colour, mp2 = BKA_*COLOR*
inline constexpr ULONG BKM_SETPAGEDATA = 0x038E;        // mp1 = page id, mp2 = data
inline constexpr ULONG BKM_SETPAGEWINDOWHWND = 0x038F;  // mp1 = page id, mp2 = window
inline constexpr ULONG BKM_SETSTATUSLINETEXT = 0x0390;  // mp1 = page id, mp2 = text
inline constexpr ULONG BKM_SETTABTEXT = 0x0391;         // mp1 = page id, mp2 = text
inline constexpr ULONG BKM_QUERYDIMENSIONS = 0x0392;    // mp2 = BKA_MAJORTAB/...; returns (cx, cy)

// Page styles (BKM_INSERTPAGE, low half of mp2; BKM_QUERYPAGEID, high half of mp2).
inline constexpr USHORT BKA_STATUSTEXTON = 0x0001;
inline constexpr USHORT BKA_MAJOR = 0x0040;
inline constexpr USHORT BKA_MINOR = 0x0080;
inline constexpr USHORT BKA_AUTOPAGESIZE = 0x0100;

// Orders (BKM_INSERTPAGE, high half of mp2; BKM_QUERYPAGEID, low half of mp2).
inline constexpr USHORT BKA_FIRST = 0x0001;
inline constexpr USHORT BKA_LAST = 0x0002;
inline constexpr USHORT BKA_NEXT = 0x0004;
inline constexpr USHORT BKA_PREV = 0x0008;
inline constexpr USHORT BKA_TOP = 0x0010;

// BKM_DELETEPAGE kinds.
inline constexpr USHORT BKA_SINGLE = 0x0001;
inline constexpr USHORT BKA_ALL = 0x0002;

// BKM_SETDIMENSIONS and BKM_QUERYDIMENSIONS parts.
inline constexpr USHORT BKA_MAJORTAB = 0x0001;
inline constexpr USHORT BKA_MINORTAB = 0x0002;
inline constexpr USHORT BKA_PAGEBUTTON = 0x0004;

// BKM_SETNOTEBOOKCOLORS parts; the ...INDEX ones take colour indices (also system colours), the others RGB.
inline constexpr USHORT BKA_BACKGROUNDPAGECOLORINDEX = 0x0001;
inline constexpr USHORT BKA_BACKGROUNDPAGECOLOR = 0x0002;
inline constexpr USHORT BKA_BACKGROUNDMAJORCOLORINDEX = 0x0003;
inline constexpr USHORT BKA_FOREGROUNDMAJORCOLORINDEX = 0x0005;

// Notifications (WM_CONTROL, high half of mp1).
inline constexpr USHORT BKN_PAGESELECTED = 130;

// The buffer of BKM_QUERYTABTEXT and BKM_QUERYSTATUSLINETEXT: at most textLen - 1 characters and a zero.
struct BOOKTEXT {
    PSZ pString;
    ULONG textLen;
};
using PBOOKTEXT = BOOKTEXT*;

// mp2 of BKN_PAGESELECTED.
struct PAGESELECTNOTIFY {
    HWND hwndBook;
    ULONG ulPageIdCur;
    ULONG ulPageIdNew;
};
using PPAGESELECTNOTIFY = PAGESELECTNOTIFY*;
