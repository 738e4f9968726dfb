// The switch-list calls. Each change is applied under the list's lock and then, with no lock held, sent to
// the Window List. An entry whose window is destroyed is removed by a system-wide HK_DESTROYWINDOW hook,
// set when the first entry is added.
#include <mutex>

#include "platform/shl.h"
#include "platform/win.h"
#include "shell/ShellErrors.h"
#include "shell/SwitchList.h"
#include "shell/WindowList.h"

using namespace platform::shell;

namespace {

BOOL RemoveEntriesOfDestroyedWindow(HAB, HWND hwnd, ULONG) {
    for (HSWITCH hsw : SwitchList::Get().RemoveEntriesOf(hwnd)) WindowList::Get().Notify(SLN_REMOVED, hsw);
    return TRUE;
}

void WatchWindowDestruction() {
    static std::once_flag once;
    std::call_once(once, [] {
        WinSetHook(NULLHANDLE, HMQ_SYSTEM, HK_DESTROYWINDOW, PFN(&RemoveEntriesOfDestroyedWindow),
                   NULLHANDLE);
    });
}

// An entry names a window or none (a program without windows).
bool NamesWindowOrNothing(HWND hwnd) {
    return hwnd == NULLHANDLE || WinIsWindow(NULLHANDLE, hwnd);
}

}  // namespace

HSWITCH WinAddSwitchEntry(const SWCNTRL* pswctl) {
    if (pswctl == nullptr) return Fail<HSWITCH>(PMERR_INVALID_PARAMETERS, NULLHANDLE);
    if (!NamesWindowOrNothing(pswctl->hwnd)) return Fail<HSWITCH>(PMERR_INVALID_HWND, NULLHANDLE);
    WatchWindowDestruction();
    const HSWITCH hsw = SwitchList::Get().Add(*pswctl);
    if (hsw == NULLHANDLE) return Fail<HSWITCH>(PMERR_INVALID_SWITCH_HANDLE, NULLHANDLE);
    WindowList::Get().Notify(SLN_ADDED, hsw);
    return hsw;
}

ULONG WinRemoveSwitchEntry(HSWITCH hsw) {
    if (!SwitchList::Get().Remove(hsw)) return FailWith(PMERR_INVALID_SWITCH_HANDLE);
    WindowList::Get().Notify(SLN_REMOVED, hsw);
    return NO_ERROR;
}

ULONG WinChangeSwitchEntry(HSWITCH hsw, const SWCNTRL* pswctl) {
    if (pswctl == nullptr) return FailWith(PMERR_INVALID_PARAMETERS);
    SWCNTRL current;
    if (!SwitchList::Get().Query(hsw, &current)) return FailWith(PMERR_INVALID_SWITCH_HANDLE);
    if (pswctl->hwnd != current.hwnd && !NamesWindowOrNothing(pswctl->hwnd))
        return FailWith(PMERR_INVALID_HWND);
    if (!SwitchList::Get().Change(hsw, *pswctl)) return FailWith(PMERR_INVALID_SWITCH_HANDLE);
    WindowList::Get().Notify(SLN_CHANGED, hsw);
    return NO_ERROR;
}

ULONG WinQuerySwitchEntry(HSWITCH hsw, PSWCNTRL pswctl) {
    if (pswctl == nullptr) return FailWith(PMERR_INVALID_PARAMETERS);
    if (!SwitchList::Get().Query(hsw, pswctl)) return FailWith(PMERR_INVALID_SWITCH_HANDLE);
    return NO_ERROR;
}

ULONG WinSwitchToProgram(HSWITCH hsw) {
    SWCNTRL entry;
    if (!SwitchList::Get().Query(hsw, &entry)) return FailWith(PMERR_INVALID_SWITCH_HANDLE);
    if (entry.hwnd == NULLHANDLE || !WinIsWindow(NULLHANDLE, entry.hwnd)) return FailWith(PMERR_INVALID_HWND);
    const bool minimized = WinQueryWindowULong(entry.hwnd, QWL_STYLE) & WS_MINIMIZED;
    const ULONG fl = SWP_SHOW | SWP_ZORDER | SWP_ACTIVATE | (minimized ? SWP_RESTORE : 0);
    if (!WinSetWindowPos(entry.hwnd, HWND_TOP, 0, 0, 0, 0, fl)) return FailWith(PMERR_INVALID_HWND);
    return NO_ERROR;
}

HSWITCH WinQuerySwitchHandle(HWND hwnd, PID) {
    if (hwnd == NULLHANDLE) return Fail<HSWITCH>(PMERR_INVALID_HWND, NULLHANDLE);
    const HSWITCH hsw = SwitchList::Get().HandleOf(hwnd);
    return hsw != NULLHANDLE ? hsw : Fail<HSWITCH>(PMERR_INVALID_HWND, NULLHANDLE);
}

ULONG WinQuerySwitchList(HAB, PSWBLOCK pswblk, ULONG cbBuf) {
    if (pswblk == nullptr) return SwitchList::Get().Count();
    if (cbBuf < offsetof(SWBLOCK, aswentry)) return Fail<ULONG>(PMERR_BUFFER_TOO_SMALL, 0);
    const ULONG capacity = (cbBuf - offsetof(SWBLOCK, aswentry)) / sizeof(SWENTRY);
    pswblk->cswentry = SwitchList::Get().Snapshot(pswblk, capacity);
    return pswblk->cswentry;
}
