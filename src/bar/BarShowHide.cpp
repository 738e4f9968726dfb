// Showing and hiding the bar on DRAVHOOK's request (WM_USER+0). Every request is acknowledged, whether or
// not it changed anything, so that DRAVHOOK may ask again.
#include <cstring>

#include "bar/BarWindow.h"
#include "bar/HookImports.h"
#include "platform/win_menus.h"
#include "tasks/IndicatorWindow.h"

namespace {

constexpr USHORT kRequestShow = 1;
constexpr USHORT kRequestHide = 0;
constexpr ULONG kLaunchPadId = 2055;
static_assert(kLaunchPadId == 0x0807);

// A menu of another program has the focus: dismiss it before the bar covers it.
void DismissForeignMenu() {
    const HWND hwndFocus = WinQueryFocus(HWND_DESKTOP);
    if (hwndFocus == NULLHANDLE) return;
    char className[4] = "";
    WinQueryClassName(hwndFocus, sizeof className, className);
    if (std::strcmp(className, WC_MENU) == 0)
        WinSendMsg(hwndFocus, MM_ENDMENUMODE, MPFROMLONG(TRUE), nullptr);
}

void SurfaceLaunchPad() {
    const HWND hwndLaunchPad = WinWindowFromID(HWND_DESKTOP, kLaunchPadId);
    if (hwndLaunchPad != NULLHANDLE)
        WinSetWindowPos(hwndLaunchPad, HWND_TOP, 0, 0, 0, 0, SWP_ZORDER | SWP_ACTIVATE);
}

}  // namespace

void BarWindow::OnShowHide(MPARAM mp1) {
    const USHORT request = SHORT1FROMMP(mp1);
    if (request == kRequestShow && !fShown) ShowBar();
    if (request == kRequestHide && fShown) HideBar();
    Hook().HookShowDravlenAcknowledge();
}

void BarWindow::ShowBar() {
    DismissForeignMenu();
    pIndicator->Hide();
#if DRAVLEN_BUILD_2X
    const BOOL fSurfaceLaunchPad = settings.fLaunchpad && fWarp;
#else
    const BOOL fSurfaceLaunchPad = settings.fLaunchpad;
#endif
    if (fSurfaceLaunchPad) SurfaceLaunchPad();
    CreateTaskButtons(0);
    ShowOnTop();
    fShown = TRUE;
}

void BarWindow::HideBar() {
    fShown = FALSE;
    iFlyover = kNoFlyover;
    HideShownFlyover();
    Hide();
    DestroyTaskButtons();
    if (pIndicator->Enabled()) pIndicator->ShowOnTop();
}
