// Dialogs: loading templates, modal loops, dismissal and the default dialog procedure.
#pragma once

#include "platform/types.h"

inline constexpr ULONG DID_OK = 1;
inline constexpr ULONG DID_CANCEL = 2;
inline constexpr ULONG DID_ERROR = 0xFFFF;

// WM_QUERYDLGCODE answers: what a control does with keys itself.
inline constexpr ULONG DLGC_ENTRYFIELD = 0x0001;
inline constexpr ULONG DLGC_BUTTON = 0x0002;
inline constexpr ULONG DLGC_RADIOBUTTON = 0x0004;
inline constexpr ULONG DLGC_STATIC = 0x0008;
inline constexpr ULONG DLGC_DEFAULT = 0x0010;
inline constexpr ULONG DLGC_PUSHBUTTON = 0x0020;
inline constexpr ULONG DLGC_CHECKBOX = 0x0040;
inline constexpr ULONG DLGC_MENU = 0x0100;

extern "C" {

// Creates dialog idDlg of module hmod (NULLHANDLE: the program) with hwndParent and hwndOwner, subclassed
// by pfnDlgProc, its controls, then WM_INITDLG (mp1 = the control to get the focus, mp2 = pCreateParams).
// 0 with error information for a missing or damaged template.
HWND WinLoadDlg(HWND hwndParent, HWND hwndOwner, PFNWP pfnDlgProc, HMODULE hmod, ULONG idDlg,
                PVOID pCreateParams);

// Runs the dialog modally (its owner disabled meanwhile) until WinDismissDlg; the thread's other windows go
// on receiving their messages. Returns the dismissal result.
ULONG WinProcessDlg(HWND hwndDlg);
// WinLoadDlg, WinProcessDlg, then destroys the dialog. DID_ERROR when it cannot be loaded.
ULONG WinDlgBox(HWND hwndParent, HWND hwndOwner, PFNWP pfnDlgProc, HMODULE hmod, ULONG idDlg,
                PVOID pCreateParams);
// Hides the dialog and ends its modal loop with ulResult.
BOOL WinDismissDlg(HWND hwndDlg, ULONG ulResult);
MRESULT WinDefDlgProc(HWND hwndDlg, ULONG msg, MPARAM mp1, MPARAM mp2);

}  // extern "C"
