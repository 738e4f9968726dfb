// Records of the window manager's API: queue messages, window positions, the create structure, class
// information, window parameters, the send-message hook record and the error-information block.
#pragma once

#include "platform/types.h"

// A message as it sits in a queue. `time` and `ptl` are the platform clock (milliseconds) and the pointer
// position in screen coordinates at the moment the message was posted or the input was generated.
struct QMSG {
    HWND hwnd;
    ULONG msg;
    MPARAM mp1;
    MPARAM mp2;
    ULONG time;
    POINTL ptl;
    ULONG reserved;
};
using PQMSG = QMSG*;

// A window position record for WinSetMultWindowPos and WinQueryWindowPos.
struct SWP {
    ULONG fl;
    LONG cy;
    LONG cx;
    LONG y;
    LONG x;
    HWND hwndInsertBehind;
    HWND hwnd;
    ULONG ulReserved1;
    ULONG ulReserved2;
};
using PSWP = SWP*;

// mp2 of WM_CREATE: the arguments of WinCreateWindow. mp1 of WM_CREATE is pCtlData.
struct CREATESTRUCT {
    PVOID pPresParams;
    PVOID pCtlData;
    ULONG id;
    HWND hwndInsertBehind;
    HWND hwndOwner;
    LONG cy;
    LONG cx;
    LONG y;
    LONG x;
    ULONG flStyle;
    PCSZ pszText;
    PCSZ pszClass;
    HWND hwndParent;
};
using PCREATESTRUCT = CREATESTRUCT*;

struct CLASSINFO {
    ULONG flClassStyle;
    PFNWP pfnWindowProc;
    ULONG cbWindowData;
};
using PCLASSINFO = CLASSINFO*;

// mp1 of WM_SETWINDOWPARAMS and WM_QUERYWINDOWPARAMS; fsStatus names the fields concerned (WPM_*).
struct WNDPARAMS {
    ULONG fsStatus;
    ULONG cchText;
    PSZ pszText;
    ULONG cbPresParams;
    PVOID pPresParams;
    ULONG cbCtlData;
    PVOID pCtlData;
};
using PWNDPARAMS = WNDPARAMS*;

// The record handed to an HK_SENDMSG hook, in this field order.
struct SMHSTRUCT {
    MPARAM mp2;
    MPARAM mp1;
    ULONG msg;
    HWND hwnd;
    ULONG model;
};
using PSMHSTRUCT = SMHSTRUCT*;

// The block returned by WinGetErrorInfo. At offaoffszMsg (counted from the block's start) lies a table of
// cDetailLevel 16-bit offsets, each counted from the block's start, of a zero-terminated message text.
struct ERRINFO {
    ULONG cbFixedErrInfo;
    ERRORID idError;
    ULONG cDetailLevel;
    ULONG offaoffszMsg;
    ULONG offBinaryData;
};
using PERRINFO = ERRINFO*;

using PFNHOOK_INPUT = BOOL (*)(HAB hab, PQMSG pqmsg, ULONG fs);
using PFNHOOK_SENDMSG = void (*)(HAB hab, PSMHSTRUCT psmh, BOOL fInterTask);
using PFNHOOK_DESTROYWINDOW = BOOL (*)(HAB hab, HWND hwnd, ULONG ulReserved);

static_assert(sizeof(SWP) == 36);
static_assert(sizeof(ERRINFO) == 20);
