// The window manager: anchor blocks, message queues, windows and classes, messages, hooks, timers,
// painting bookkeeping, positions and input state, error information, system values and colours.
//
// Windows belong to the thread that created them. A message sent to another thread's window is processed by
// that thread while the sender waits (and keeps processing messages sent to its own windows). Handles are
// 32-bit; a window handle carries a generation, so a destroyed handle never names another window.
#pragma once

#include "platform/types.h"
#include "platform/win_constants.h"
#include "platform/win_errors.h"
#include "platform/win_hooks.h"
#include "platform/win_input.h"
#include "platform/win_messages.h"
#include "platform/win_presparams.h"
#include "platform/win_system.h"
#include "platform/win_types.h"

extern "C" {

// Anchor blocks and message queues.
HAB WinInitialize(ULONG flOptions);
BOOL WinTerminate(HAB hab);
HMQ WinCreateMsgQueue(HAB hab, LONG cmsg);  // cmsg = room for posted messages; 0 gives DEFAULT_QUEUE_SIZE
BOOL WinDestroyMsgQueue(HMQ hmq);
HAB WinQueryAnchorBlock(HWND hwnd);
BOOL WinCancelShutdown(HMQ hmq, BOOL fCancelAlways);
// Waits like DosWaitEventSem while processing messages sent to the calling thread's windows.
APIRET WinWaitEventSem(HEV hev, ULONG ulTimeout);
BOOL WinQueryMsgPos(HAB hab, PPOINTL pptl);
ULONG WinQueryMsgTime(HAB hab);

// Classes.
BOOL WinRegisterClass(HAB hab, PCSZ pszClassName, PFNWP pfnWndProc, ULONG flStyle, ULONG cbWindowData);
BOOL WinQueryClassInfo(HAB hab, PCSZ pszClassName, PCLASSINFO pClassInfo);
// Copies at most cchMax - 1 characters and a terminator; returns the full length of the name.
LONG WinQueryClassName(HWND hwnd, LONG cchMax, PCH pch);

// Windows.
HWND WinCreateWindow(HWND hwndParent, PCSZ pszClass, PCSZ pszName, ULONG flStyle, LONG x, LONG y, LONG cx,
                     LONG cy, HWND hwndOwner, HWND hwndInsertBehind, ULONG id, PVOID pCtlData,
                     PVOID pPresParams);
BOOL WinDestroyWindow(HWND hwnd);
BOOL WinIsWindow(HAB hab, HWND hwnd);
HWND WinQueryWindow(HWND hwnd, LONG cmd);
BOOL WinSetOwner(HWND hwnd, HWND hwndNewOwner);
BOOL WinSetParent(HWND hwnd, HWND hwndNewParent, BOOL fRedraw);
BOOL WinIsChild(HWND hwnd, HWND hwndParent);
HWND WinWindowFromID(HWND hwndParent, ULONG id);
HENUM WinBeginEnumWindows(HWND hwnd);
HWND WinGetNextWindow(HENUM henum);
BOOL WinEndEnumWindows(HENUM henum);
ULONG WinQueryWindowModel(HWND hwnd);

// Window words.
ULONG WinQueryWindowULong(HWND hwnd, LONG index);
USHORT WinQueryWindowUShort(HWND hwnd, LONG index);
PVOID WinQueryWindowPtr(HWND hwnd, LONG index);
BOOL WinSetWindowULong(HWND hwnd, LONG index, ULONG ul);
BOOL WinSetWindowUShort(HWND hwnd, LONG index, USHORT us);
BOOL WinSetWindowPtr(HWND hwnd, LONG index, PVOID p);
BOOL WinSetWindowBits(HWND hwnd, LONG index, ULONG flData, ULONG flMask);
PFNWP WinSubclassWindow(HWND hwnd, PFNWP pfnwp);
// Default processing: window texts through window params, WM_PAINT validates, WM_CLOSE posts WM_QUIT, and
// WM_CHAR goes on to the owner (whose answer is returned; 0 without owner).
MRESULT WinDefWindowProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

// Window text (through WM_SETWINDOWPARAMS / WM_QUERYWINDOWPARAMS, answered by WinDefWindowProc).
BOOL WinSetWindowText(HWND hwnd, PCSZ pszText);
LONG WinQueryWindowText(HWND hwnd, LONG cchBufferMax, PCH pchBuffer);
LONG WinQueryWindowTextLength(HWND hwnd);

// Position, size, state. Coordinates are relative to the parent, origin at the bottom-left corner.
BOOL WinSetWindowPos(HWND hwnd, HWND hwndInsertBehind, LONG x, LONG y, LONG cx, LONG cy, ULONG fl);
BOOL WinSetMultWindowPos(HAB hab, PSWP pswp, ULONG cswp);
BOOL WinQueryWindowPos(HWND hwnd, PSWP pswp);
BOOL WinQueryWindowRect(HWND hwnd, PRECTL prcl);
BOOL WinMapWindowPoints(HWND hwndFrom, HWND hwndTo, PPOINTL pptl, LONG cwpt);
BOOL WinShowWindow(HWND hwnd, BOOL fShow);
BOOL WinIsWindowVisible(HWND hwnd);  // the window and all its ancestors are visible
BOOL WinEnableWindow(HWND hwnd, BOOL fEnable);
BOOL WinIsWindowEnabled(HWND hwnd);
BOOL WinEnableWindowUpdate(HWND hwnd, BOOL fEnable);

// Activation, focus, capture, pointer, keys, system-modal window, alarm. hwndDesktop is HWND_DESKTOP.
HWND WinQueryActiveWindow(HWND hwndDesktop);
BOOL WinSetActiveWindow(HWND hwndDesktop, HWND hwnd);
BOOL WinSetFocus(HWND hwndDesktop, HWND hwndFocus);
HWND WinQueryFocus(HWND hwndDesktop);
// The topmost visible window under the point (in hwndParent's coordinates); with fChildren the deepest one.
HWND WinWindowFromPoint(HWND hwndParent, PPOINTL pptl, BOOL fChildren);
BOOL WinQueryPointerPos(HWND hwndDesktop, PPOINTL pptl);
BOOL WinSetCapture(HWND hwndDesktop, HWND hwnd);  // hwnd NULLHANDLE releases the capture
HWND WinQueryCapture(HWND hwndDesktop);
LONG WinGetKeyState(HWND hwndDesktop, LONG vkey);  // 0x8000 = down, 0x0001 = toggled
HWND WinQuerySysModalWindow(HWND hwndDesktop);
BOOL WinSetSysModalWindow(HWND hwndDesktop, HWND hwnd);
BOOL WinAlarm(HWND hwndDesktop, ULONG rgfType);

// Messages.
MRESULT WinSendMsg(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
BOOL WinPostMsg(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
BOOL WinPostQueueMsg(HMQ hmq, ULONG msg, MPARAM mp1, MPARAM mp2);
// Returns FALSE when the message retrieved is WM_QUIT.
BOOL WinGetMsg(HAB hab, PQMSG pqmsg, HWND hwndFilter, ULONG msgFilterFirst, ULONG msgFilterLast);
BOOL WinPeekMsg(HAB hab, PQMSG pqmsg, HWND hwndFilter, ULONG msgFilterFirst, ULONG msgFilterLast, ULONG fl);
MRESULT WinDispatchMsg(HAB hab, PQMSG pqmsg);
BOOL WinInSendMsg(HAB hab);

// Hooks. hmq HMQ_SYSTEM sets a system-wide hook. The module hmod stays loaded while the hook is set.
BOOL WinSetHook(HAB hab, HMQ hmq, LONG iHook, PFN pfnHook, HMODULE hmod);
BOOL WinReleaseHook(HAB hab, HMQ hmq, LONG iHook, PFN pfnHook, HMODULE hmod);

// Timers on the platform clock. Starting an existing (window, id) replaces it. Returns the id, 0 on failure.
ULONG WinStartTimer(HAB hab, HWND hwnd, ULONG idTimer, ULONG dtTimeout);
BOOL WinStopTimer(HAB hab, HWND hwnd, ULONG idTimer);

// Painting bookkeeping: each window keeps an update rectangle (window coordinates); a queue with nothing
// else to deliver sends WM_PAINT to its windows that have one. prcl NULL means the whole window.
BOOL WinInvalidateRect(HWND hwnd, const RECTL* prcl, BOOL fIncludeChildren);
BOOL WinValidateRect(HWND hwnd, const RECTL* prcl, BOOL fIncludeChildren);
BOOL WinQueryUpdateRect(HWND hwnd, PRECTL prcl);  // FALSE when nothing is invalid
BOOL WinUpdateWindow(HWND hwnd);

// Error information of the calling thread.
ERRORID WinGetLastError(HAB hab);   // returns and clears the last error
PERRINFO WinGetErrorInfo(HAB hab);  // NULL when there is none; free with WinFreeErrorInfo
BOOL WinFreeErrorInfo(PERRINFO perrinfo);
// With SEI_DOSERROR the next argument is a control-program return code, whose text becomes the message.
ERRORID WinSetErrorInfo(ERRORID id, ULONG fsOptions, ...);

// System values and colours.
LONG WinQuerySysValue(HWND hwndDesktop, LONG iSysValue);
BOOL WinSetSysValue(HWND hwndDesktop, LONG iSysValue, LONG lValue);
LONG WinQuerySysColor(HWND hwndDesktop, LONG clr, LONG lReserved);
BOOL WinSetSysColors(HWND hwndDesktop, ULONG flOptions, ULONG flFormat, LONG clrFirst, ULONG cclr,
                     const LONG* pclr);

}  // extern "C"
