// The Dravlen object's instance methods: opening the bar's view, the two menu items, and the styles that
// keep the object from becoming a template or being copied, printed or given the desktop's settings.
#include "wps/DravlenMethods.h"

#include "wps/DravlenClass.h"
#include "wps/DravlenConstants.h"
#include "wps/KilledBarThread.h"
#include "wps/OpenBarView.h"
#include "wps/ParentMethod.h"
#include "wps/ProcessWords.h"

namespace {

// Gives ParentMethod its starting class. Every override below resolves its parent implementation
// from here, so this must stay the Dravlen class and not the class of somSelf.
SOMClass* Class() {
    return DravlenClassData.classObject;
}

}  // namespace

HWND Dravlen_wpOpen(WPObject* somSelf, HWND hwndCnr, ULONG ulView, ULONG param) {
    // Two conditions refuse a second bar: one is running, or a killed thread has outlived its
    // view. The thread is asked about only when fBarRunning is false.
    if (ulView == OPEN_DRAVLEN)
        return fBarRunning || KilledBarThreadLives() ? NULLHANDLE : OpenBarView(somSelf);
    return ParentMethod<PFN_wpOpen>(Class(), "wpOpen")(somSelf, hwndCnr, ulView, param);
}

BOOL Dravlen_wpModifyPopupMenu(WPObject* somSelf, HWND hwndMenu, HWND hwndCnr, ULONG iPosition) {
    if (fBarRunning) wpInsertPopupMenuItems(somSelf, hwndMenu, iPosition, hmodDravlen, IDM_SHUTDOWN_MENU, 0);
    wpInsertPopupMenuItems(somSelf, hwndMenu, 0, hmodDravlen, IDM_OPEN_MENU, WPMENUID_OPEN);
    return ParentMethod<PFN_wpModifyPopupMenu>(Class(), "wpModifyPopupMenu")(somSelf, hwndMenu, hwndCnr,
                                                                             iPosition);
}

BOOL Dravlen_wpMenuItemSelected(WPObject* somSelf, HWND hwndFrame, ULONG ulMenuId) {
    switch (ulMenuId) {
        case OPEN_DRAVLEN:
            wpOpen(somSelf, NULLHANDLE, OPEN_DRAVLEN, 0);
            // The item counts as handled even when wpOpen returned NULLHANDLE, for instance
            // because a bar is already running.
            return TRUE;
        case IDM_SHUTDOWN_DRAVLEN:
            return wpClose(somSelf);
        default:
            return ParentMethod<PFN_wpMenuItemSelected>(Class(), "wpMenuItemSelected")(somSelf, hwndFrame,
                                                                                       ulMenuId);
    }
}

BOOL Dravlen_wpSetStyle(WPObject* somSelf, ULONG ulNewStyle) {
    // The template bit is cleared after the OR, so it is gone whether it came from the caller or
    // from kObjectStyleBits.
    const ULONG style = (ulNewStyle | kObjectStyleBits) & ~OBJSTYLE_TEMPLATE;
    return ParentMethod<PFN_wpSetStyle>(Class(), "wpSetStyle")(somSelf, style);
}
