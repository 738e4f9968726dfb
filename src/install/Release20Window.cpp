/*
 * Walks the top-level windows until a class name matches, then posts the quit message instead of
 * sending it, so the caller does not block on that window. The enumeration is closed either way.
 */
#include "install/Release20Window.h"

#include <cstring>

#include "install/Release20.h"
#include "platform/win.h"

namespace dravinst {

bool PostQuitToRelease20Window() {
    bool found = false;
    const HENUM henum = WinBeginEnumWindows(HWND_DESKTOP);
    HWND hwnd = NULLHANDLE;
    while (!found && (hwnd = WinGetNextWindow(henum)) != NULLHANDLE) {
        char className[260] = "";
        WinQueryClassName(hwnd, sizeof className, className);
        if (std::strcmp(className, kWindowClassName) == 0) {
            WinPostMsg(hwnd, WM_QUIT, MPVOID, MPVOID);
            found = true;
        }
    }
    WinEndEnumWindows(henum);
    return found;
}

}  // namespace dravinst
