// The slider (WC_SLIDER): a horizontal slider, an arm moved along a shaft over a scale of increments, with
// optional arrow buttons, tick marks, scale texts and a ribbon strip from the start of the shaft to the arm.
//
// Pointer: button 1 on the arm drags it (SLN_SLIDERTRACK on each move, SLN_CHANGE on release; with
// SLS_SNAPTOINCREMENT the arm jumps from increment to increment); button 1 on the shaft moves the arm one
// increment towards the pointer and on an arrow button one increment that way (SLN_CHANGE). Keyboard: left
// and right move one increment, home and end to the first and last
// (SLN_CHANGE). Setting the position by SLM_SETSLIDERINFO sends nothing. With SLS_OWNERDRAW each part is
// first offered to the owner as WM_DRAWITEM (mp1 = id, mp2 = OWNERITEM* with idItem SDA_*); a TRUE result
// means the owner drew it.
#pragma once

#include "platform/types.h"

inline constexpr char WC_SLIDER[] = "#38";

// Styles.
inline constexpr ULONG SLS_HORIZONTAL = 0x0000;
inline constexpr ULONG SLS_CENTER = 0x0000;
inline constexpr ULONG SLS_BOTTOM = 0x0002;  // scale below the shaft
inline constexpr ULONG SLS_TOP = 0x0004;     // scale above the shaft
inline constexpr ULONG SLS_SNAPTOINCREMENT = 0x0008;
inline constexpr ULONG SLS_BUTTONSLEFT = 0x0010;
inline constexpr ULONG SLS_BUTTONSRIGHT = 0x0020;
inline constexpr ULONG SLS_OWNERDRAW = 0x0040;
inline constexpr ULONG SLS_READONLY = 0x0080;
inline constexpr ULONG SLS_RIBBONSTRIP = 0x0100;

// Control data.
struct SLDCDATA {
    ULONG cbSize;
    USHORT usScale1Increments;
    USHORT usScale1Spacing;  // pixels between increments; 0: the control spreads them over the shaft
    USHORT usScale2Increments;
    USHORT usScale2Spacing;
};
static_assert(sizeof(SLDCDATA) == 12);
using PSLDCDATA = SLDCDATA*;

// Messages.
inline constexpr ULONG SLM_QUERYSLIDERINFO = 0x0364;  // mp1 = (SMA_ attribute, SMA_ type); returns the value
inline constexpr ULONG SLM_QUERYTICKSIZE = 0x0366;    // mp1 = increment; returns the length
inline constexpr ULONG SLM_SETSCALETEXT = 0x0367;     // mp1 = increment, mp2 = text
inline constexpr ULONG SLM_SETSLIDERINFO = 0x0368;    // mp1 = (SMA_ attribute, SMA_ type), mp2 = value
inline constexpr ULONG SLM_SETTICKSIZE = 0x0369;      // mp1 = (increment or SMA_SETALLTICKS, length)

// SLM_SET/QUERYSLIDERINFO attributes (low half of mp1) and types (high half).
inline constexpr USHORT SMA_SHAFTDIMENSIONS = 0;      // value = (length, breadth)
inline constexpr USHORT SMA_SHAFTPOSITION = 1;        // value = (x, y) in the window
inline constexpr USHORT SMA_SLIDERARMDIMENSIONS = 2;  // value = (width, height)
inline constexpr USHORT SMA_SLIDERARMPOSITION = 3;    // value by type:
inline constexpr USHORT SMA_RANGEVALUE = 0;           //   (pixels from the start, pixels of the whole range)
inline constexpr USHORT SMA_INCREMENTVALUE = 1;       //   the increment number
inline constexpr USHORT SMA_SETALLTICKS = 0xFFFF;

// Parts offered to the owner (OWNERITEM idItem).
inline constexpr ULONG SDA_RIBBONSTRIP = 1;
inline constexpr ULONG SDA_SLIDERSHAFT = 2;
inline constexpr ULONG SDA_BACKGROUND = 3;
inline constexpr ULONG SDA_SLIDERARM = 4;

// Notifications (WM_CONTROL, high half of mp1; mp2 = the arm position in pixels from the start).
inline constexpr USHORT SLN_CHANGE = 1;
inline constexpr USHORT SLN_SLIDERTRACK = 2;
inline constexpr USHORT SLN_SETFOCUS = 3;
inline constexpr USHORT SLN_KILLFOCUS = 4;

// mp2 of WM_DRAWITEM: the item to draw, its rectangle and the control's presentation space.
struct OWNERITEM {
    HWND hwnd;
    HPS hps;
    ULONG fsState;
    ULONG fsAttribute;
    ULONG fsStateOld;
    ULONG fsAttributeOld;
    RECTL rclItem;
    LONG idItem;
    ULONG hItem;
};
using POWNERITEM = OWNERITEM*;
