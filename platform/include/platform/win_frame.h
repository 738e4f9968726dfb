// Frame windows: the class, the frame-creation flags and data, frame styles, WinCreateStdWindow, and the
// title bar's document atom.
#pragma once

#include "platform/types.h"

// Class names of the frame and its title bar.
inline constexpr char WC_FRAME[] = "#1";
inline constexpr char WC_TITLEBAR[] = "#9";

// Frame-creation flags: which frame controls and borders a frame gets.
inline constexpr ULONG FCF_TITLEBAR = 0x00000001;
inline constexpr ULONG FCF_SYSMENU = 0x00000002;
inline constexpr ULONG FCF_MENU = 0x00000004;
inline constexpr ULONG FCF_SIZEBORDER = 0x00000008;
inline constexpr ULONG FCF_MINBUTTON = 0x00000010;
inline constexpr ULONG FCF_MAXBUTTON = 0x00000020;
inline constexpr ULONG FCF_MINMAX = FCF_MINBUTTON | FCF_MAXBUTTON;
inline constexpr ULONG FCF_DLGBORDER = 0x00000100;
inline constexpr ULONG FCF_BORDER = 0x00000200;
inline constexpr ULONG FCF_TASKLIST = 0x00000800;
inline constexpr ULONG FCF_ICON = 0x00004000;
inline constexpr ULONG FCF_STANDARD = FCF_TITLEBAR | FCF_SYSMENU | FCF_SIZEBORDER | FCF_MINMAX | FCF_TASKLIST;

// Frame styles (low half of the frame's window style).
inline constexpr ULONG FS_ICON = 0x0001;
inline constexpr ULONG FS_MOUSEALIGN = 0x0004;  // a dialog template's position counts from the pointer
inline constexpr ULONG FS_TASKLIST = 0x0008;
inline constexpr ULONG FS_SYSMODAL = 0x0040;
inline constexpr ULONG FS_DLGBORDER = 0x0080;
inline constexpr ULONG FS_BORDER = 0x0100;
inline constexpr ULONG FS_SIZEBORDER = 0x0800;

// Creation data of a frame (pCtlData of WinCreateWindow). Packed to its 10-byte layout.
#pragma pack(push, 2)
struct FRAMECDATA {
    USHORT cb;
    ULONG flCreateFlags;
    USHORT hmodResources;
    USHORT idResources;
};
#pragma pack(pop)
static_assert(sizeof(FRAMECDATA) == 10);
using PFRAMECDATA = FRAMECDATA*;

// The title bar's document atom: an atom of the system atom table that names the frame's document, or 0.
// A program sets it (mp1 = atom) and anyone may ask for it.
inline constexpr ULONG TBM_QUERYDOCATOM = 0x0444;
inline constexpr ULONG TBM_SETDOCATOM = 0x0445;

extern "C" {

// A frame with the controls of flCreateFlags and, when pszClientClass is not empty, a client window of that
// class (FID_CLIENT) whose handle goes to *phwndClient. The frame's style is flStyle; the client's is
// flClientStyle. FCF_ICON loads icon idResources from hmod.
HWND WinCreateStdWindow(HWND hwndParent, ULONG flStyle, PULONG pflCreateFlags, PCSZ pszClientClass,
                        PCSZ pszTitle, ULONG flClientStyle, HMODULE hmod, ULONG idResources,
                        PHWND phwndClient);

}  // extern "C"
