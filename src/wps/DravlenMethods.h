// The overrides of the Dravlen class (instance methods) and of its metaclass M_Dravlen (class methods).
#pragma once

#include "platform/wps.h"

HWND Dravlen_wpOpen(WPObject* somSelf, HWND hwndCnr, ULONG ulView, ULONG param);
BOOL Dravlen_wpModifyPopupMenu(WPObject* somSelf, HWND hwndMenu, HWND hwndCnr, ULONG iPosition);
BOOL Dravlen_wpMenuItemSelected(WPObject* somSelf, HWND hwndFrame, ULONG ulMenuId);
BOOL Dravlen_wpSetStyle(WPObject* somSelf, ULONG ulNewStyle);

void M_Dravlen_wpclsInitData(SOMClass* somSelf);
ULONG M_Dravlen_wpclsQueryIconData(SOMClass* somSelf, PICONINFO pIconInfo);
ULONG M_Dravlen_wpclsQueryStyle(SOMClass* somSelf);
ULONG M_Dravlen_wpclsQueryDefaultView(SOMClass* somSelf);
BOOL M_Dravlen_wpclsQueryDefaultHelp(SOMClass* somSelf, PULONG pHelpPanelId, PSZ pszHelpLibrary);
