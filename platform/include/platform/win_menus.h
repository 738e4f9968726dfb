// Menus: the class, item records, styles and attributes, messages, WinLoadMenu and WinPopupMenu.
#pragma once

#include "platform/types.h"

inline constexpr char WC_MENU[] = "#4";

// Menu window styles.
inline constexpr ULONG MS_ACTIONBAR = 0x0001;  // items side by side, always shown (a frame's menu)
inline constexpr ULONG MS_TITLEBUTTON = 0x0002;

// Item styles.
inline constexpr USHORT MIS_TEXT = 0x0001;
inline constexpr USHORT MIS_SEPARATOR = 0x0004;
inline constexpr USHORT MIS_SUBMENU = 0x0010;
inline constexpr USHORT MIS_SYSCOMMAND = 0x0040;  // chosen as WM_SYSCOMMAND, not WM_COMMAND

// Item attributes.
inline constexpr USHORT MIA_CHECKED = 0x2000;
inline constexpr USHORT MIA_DISABLED = 0x4000;
inline constexpr USHORT MIA_HILITED = 0x8000;

inline constexpr SHORT MIT_END = -1;
inline constexpr SHORT MIT_NONE = -1;
inline constexpr SHORT MIT_ERROR = -1;

struct MENUITEM {
    SHORT iPosition;
    USHORT afStyle;
    USHORT afAttribute;
    USHORT id;
    HWND hwndSubMenu;
    ULONG hItem;
};
using PMENUITEM = MENUITEM*;

// Menu messages. An item is named by its id in mp1's low half; the high half TRUE searches submenus too.
inline constexpr ULONG MM_INSERTITEM = 0x0180;  // mp1 = MENUITEM*, mp2 = text; returns the position
inline constexpr ULONG MM_DELETEITEM = 0x0181;
inline constexpr ULONG MM_QUERYITEM = 0x0182;  // mp2 = MENUITEM* to fill
inline constexpr ULONG MM_QUERYITEMCOUNT = 0x0184;
inline constexpr ULONG MM_STARTMENUMODE = 0x0185;
inline constexpr ULONG MM_ENDMENUMODE = 0x0186;  // mp1 TRUE: dismiss the menu
inline constexpr ULONG MM_SELECTITEM = 0x0189;
inline constexpr ULONG MM_QUERYSELITEMID = 0x018A;
inline constexpr ULONG MM_QUERYITEMTEXT = 0x018B;  // mp1 = id, buffer size; mp2 = buffer; returns the length
inline constexpr ULONG MM_SETITEMTEXT = 0x018E;
inline constexpr ULONG MM_ITEMIDFROMPOSITION = 0x0190;
inline constexpr ULONG MM_QUERYITEMATTR = 0x0191;  // mp2 = attribute mask; returns the masked attributes
inline constexpr ULONG MM_SETITEMATTR = 0x0192;    // mp2 = mask (low half), values (high half)
inline constexpr ULONG MM_ISITEMVALID = 0x0193;    // TRUE when the item exists and is not disabled

// WinPopupMenu options.
inline constexpr ULONG PU_POSITIONONITEM = 0x0001;
inline constexpr ULONG PU_HCONSTRAIN = 0x0002;
inline constexpr ULONG PU_VCONSTRAIN = 0x0004;
inline constexpr ULONG PU_NONE = 0x0000;
inline constexpr ULONG PU_SELECTITEM = 0x0020;
inline constexpr ULONG PU_MOUSEBUTTON1 = 0x0040;
inline constexpr ULONG PU_MOUSEBUTTON2 = 0x0080;
inline constexpr ULONG PU_MOUSEBUTTON3 = 0x0100;
inline constexpr ULONG PU_KEYBOARD = 0x0200;

extern "C" {

// Menu idMenu of module hmod (NULLHANDLE: the program), as a menu window owned by hwndFrame (its parent
// too unless hwndFrame is 0, then the object window), with id FID_MENU. 0 with error information when the
// menu is missing.
HWND WinLoadMenu(HWND hwndFrame, HMODULE hmod, ULONG idMenu);

// Shows hwndMenu as a popup at (x, y) in hwndParent's coordinates, owned by hwndOwner, and starts menu mode;
// returns at once. The choice arrives later as WM_COMMAND (CMDSRC_MENU) to the owner, after WM_MENUEND.
BOOL WinPopupMenu(HWND hwndParent, HWND hwndOwner, HWND hwndMenu, LONG x, LONG y, LONG idItem, ULONG fs);

}  // extern "C"
