// WinQuerySysValue, WinSetSysValue, WinQuerySysColor, WinSetSysColors.
#include "win/ThreadState.h"
#include "win/WindowManager.h"

using namespace platform::win;

LONG WinQuerySysValue(HWND, LONG iSysValue) {
    if (!SystemValues::ValidValue(iSysValue)) return Fail<LONG>(PMERR_INVALID_SYSVALUE, 0);
    return WindowManager::Get().values.Get(iSysValue);
}

// The screen size is a setting: changing it resizes the desktop window.
BOOL WinSetSysValue(HWND, LONG iSysValue, LONG lValue) {
    if (!SystemValues::ValidValue(iSysValue)) return Fail<BOOL>(PMERR_INVALID_SYSVALUE, FALSE);
    auto& wm = WindowManager::Get();
    std::lock_guard lock(wm.lock);
    wm.values.Set(iSysValue, lValue);
    if (iSysValue == SV_CXSCREEN) wm.desktop->cx = lValue;
    if (iSysValue == SV_CYSCREEN) wm.desktop->cy = lValue;
    return TRUE;
}

LONG WinQuerySysColor(HWND, LONG clr, LONG) {
    if (!SystemValues::ValidColor(clr)) return Fail<LONG>(PMERR_INVALID_SYSCOLOR, 0);
    return WindowManager::Get().values.Color(clr);
}

BOOL WinSetSysColors(HWND, ULONG, ULONG, LONG clrFirst, ULONG cclr, const LONG* pclr) {
    if (pclr == nullptr && cclr > 0) return Fail<BOOL>(PMERR_INVALID_PARAMETERS, FALSE);
    if (cclr > 0 &&
        (!SystemValues::ValidColor(clrFirst) || !SystemValues::ValidColor(clrFirst + LONG(cclr) - 1))) {
        return Fail<BOOL>(PMERR_INVALID_SYSCOLOR, FALSE);
    }
    auto& values = WindowManager::Get().values;
    for (ULONG i = 0; i < cclr; ++i) values.SetColor(clrFirst + LONG(i), pclr[i]);
    return TRUE;
}
