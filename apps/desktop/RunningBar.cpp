#include "RunningBar.h"

#include <cstring>

#include "bar/BarMessages.h"
#include "platform/win.h"
#include "platform/win_controls.h"
#include "resources/dialog.h"

namespace host {
namespace {

constexpr char kBarClass[] = "DravlenMain";
constexpr USHORT kRequestShow = 1;

HWND FindBarWindow() {
    for (HWND w = WinQueryWindow(HWND_DESKTOP, QW_TOP); w; w = WinQueryWindow(w, QW_NEXT)) {
        char className[32] = "";
        WinQueryClassName(w, sizeof className, className);
        if (std::strcmp(className, kBarClass) == 0) return w;
    }
    return NULLHANDLE;
}

}  // namespace

void OpenRunningBarSettings() {
    const HWND bar = FindBarWindow();
    if (bar == NULLHANDLE) return;
    WinPostMsg(bar, BM_SHOW_HIDE, MPFROMSHORT(kRequestShow), nullptr);
    WinPostMsg(bar, WM_COMMAND, MPFROMSHORT(IDM_SETTINGS), MPFROM2SHORT(CMDSRC_MENU, FALSE));
}

}  // namespace host
