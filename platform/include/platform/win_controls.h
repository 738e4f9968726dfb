// Buttons, statics and entry fields: class names, styles, messages, notifications and control data.
#pragma once

#include "platform/types.h"

inline constexpr char WC_BUTTON[] = "#3";
inline constexpr char WC_STATIC[] = "#5";
inline constexpr char WC_ENTRYFIELD[] = "#6";

// Sources of WM_COMMAND (low half of mp2; the high half is TRUE when the pointer caused it).
inline constexpr USHORT CMDSRC_OTHER = 0;
inline constexpr USHORT CMDSRC_PUSHBUTTON = 1;
inline constexpr USHORT CMDSRC_MENU = 2;

// Button styles: the kind in the low four bits, then options.
inline constexpr ULONG BS_PUSHBUTTON = 0;
inline constexpr ULONG BS_CHECKBOX = 1;
inline constexpr ULONG BS_AUTOCHECKBOX = 2;
inline constexpr ULONG BS_RADIOBUTTON = 3;
inline constexpr ULONG BS_AUTORADIOBUTTON = 4;
inline constexpr ULONG BS_PRIMARYSTYLES = 0x000F;
inline constexpr ULONG BS_MINIICON = 0x0020;
inline constexpr ULONG BS_ICON = 0x0080;
inline constexpr ULONG BS_HELP = 0x0100;
inline constexpr ULONG BS_SYSCOMMAND = 0x0200;
inline constexpr ULONG BS_DEFAULT = 0x0400;
inline constexpr ULONG BS_NOPOINTERFOCUS = 0x0800;

// Button messages.
inline constexpr ULONG BM_CLICK = 0x0120;            // mp1 TRUE: press and release at once
inline constexpr ULONG BM_QUERYCHECKINDEX = 0x0121;  // index of the checked radio button of the group, or -1
inline constexpr ULONG BM_QUERYHILITE = 0x0122;
inline constexpr ULONG BM_SETHILITE = 0x0123;  // mp1 TRUE/FALSE; returns the old state
inline constexpr ULONG BM_QUERYCHECK = 0x0124;
inline constexpr ULONG BM_SETCHECK = 0x0125;  // mp1 = 0, 1; returns the old state
inline constexpr ULONG BM_SETDEFAULT = 0x0126;

// Button notifications (WM_CONTROL, high half of mp1).
inline constexpr USHORT BN_CLICKED = 1;
inline constexpr USHORT BN_DBLCLICKED = 2;

// Control data of a button: the check and highlight states and, for BS_ICON/BS_MINIICON, the image.
#pragma pack(push, 2)
struct BTNCDATA {
    USHORT cb;
    USHORT fsCheckState;
    USHORT fsHiliteState;
    HPOINTER hImage;
};
#pragma pack(pop)
static_assert(sizeof(BTNCDATA) == 10);
using PBTNCDATA = BTNCDATA*;

// Static styles: the kind in the low seven bits; text statics also take the DT_* alignment, DT_WORDBREAK and
// DT_MNEMONIC bits of WinDrawText, and paint in their colour and font presentation parameters when they have
// them (a change repaints them). An icon static's text names its pointer resource ("#14").
inline constexpr ULONG SS_TEXT = 0x0001;
inline constexpr ULONG SS_GROUPBOX = 0x0002;
inline constexpr ULONG SS_ICON = 0x0003;
inline constexpr ULONG SS_FGNDRECT = 0x0005;
inline constexpr ULONG SS_BKGNDRECT = 0x0007;
inline constexpr ULONG SS_FGNDFRAME = 0x0008;
inline constexpr ULONG SS_BKGNDFRAME = 0x000A;
inline constexpr ULONG SS_KINDMASK = 0x007F;

inline constexpr ULONG SM_SETHANDLE = 0x0100;  // mp1 = pointer; returns the previous one
inline constexpr ULONG SM_QUERYHANDLE = 0x0101;

// Entry-field styles.
inline constexpr ULONG ES_LEFT = 0x0000;
inline constexpr ULONG ES_CENTER = 0x0001;
inline constexpr ULONG ES_RIGHT = 0x0002;
inline constexpr ULONG ES_MARGIN = 0x0008;
inline constexpr ULONG ES_READONLY = 0x0020;

// Entry-field messages.
inline constexpr ULONG EM_QUERYCHANGED = 0x0140;
inline constexpr ULONG EM_QUERYSEL = 0x0141;  // cursor position in both halves
inline constexpr ULONG EM_SETSEL = 0x0142;
inline constexpr ULONG EM_SETTEXTLIMIT = 0x0143;
inline constexpr ULONG EM_QUERYREADONLY = 0x014A;
inline constexpr ULONG EM_SETREADONLY = 0x014B;

// Entry-field notifications (WM_CONTROL).
inline constexpr USHORT EN_SETFOCUS = 0x0001;
inline constexpr USHORT EN_KILLFOCUS = 0x0002;
inline constexpr USHORT EN_CHANGE = 0x0004;

// Text limit of an entry field until EM_SETTEXTLIMIT changes it.
inline constexpr ULONG ENTRYFIELD_DEFAULT_LIMIT = 32;
