// The two window hooks: the Window List's switch-list notifications (HK_SENDMSG on its queue) and the
// destruction of Golden CommPass windows (HK_DESTROYWINDOW, system-wide). Each is a plain function of
// HookShared and its record, next to the procedure registered with the window manager.
#pragma once

#include "HookShared.h"
#include "platform/win.h"

// A WM_SWITCHLISTNOTIFY to the Window List's client becomes HM_SWITCH_ADDED, HM_SWITCH_CHANGED or
// HM_SWITCH_REMOVED with the switch handle.
void SendMsgHook(const HookShared& shared, const SMHSTRUCT& smh);
void SendMsgHook(HAB hab, PSMHSTRUCT psmh, BOOL fInterTask);

// A window of class "READMSG" or "GCP_Listbox" being destroyed posts HM_GCP_DESTROYED. Always TRUE.
BOOL DestroyWindowHook(const HookShared& shared, HWND hwnd);
BOOL DestroyWindowHook(HAB hab, HWND hwnd, ULONG ulReserved);
