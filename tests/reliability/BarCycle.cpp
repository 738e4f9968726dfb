/*
 * Drives the real bar through one full use with simulated keys, pointer moves and posted messages.
 * RunBarCycle opens the view and runs its table of steps in order; Show leaves the bar visible for
 * the steps after it, and Hide comes last. Each step waits in Settle for the state it should bring
 * about. Settle also returns true when the view has closed, so the loop checks ViewOpen after
 * every step. An early return leaves the closing to the destructor of DesktopWithBar.
 */
#include "BarCycle.h"

#include "hook/HookShared.h"
#include "platform/sim.h"
#include "platform/win.h"
#include "platform/win_controls.h"
#include "platform/win_dialogs.h"
#include "platform/win_messages.h"
#include "resources/dialog.h"

namespace {

constexpr UCHAR kScanCtrl = 0x1D;
constexpr UCHAR kScanAlt = 0x38;
constexpr UCHAR kScanEsc = 0x01;
constexpr ULONG kRestingButton = 3;
// A button's flyover is a child of the desktop whose id is the button's id with this bit set: 3
// becomes 0x8003.
constexpr ULONG kFlyoverIdBit = 0x8000;
constexpr LONG kAwayX = 500;
constexpr LONG kAwayY = 400;
constexpr LONG kEdgeX = 300;

void Tap(UCHAR scan, USHORT virtualKey = 0) {
    platform::sim::PressKey(scan, virtualKey);
    platform::sim::ReleaseKey(scan, virtualKey);
}

// The centre of a child of the bar, in screen coordinates.
POINTL CentreOnScreen(HWND hwnd) {
    RECTL rcl{};
    WinQueryWindowRect(hwnd, &rcl);
    // The centre is first in the window's own coordinates and is then mapped in place to the
    // screen.
    POINTL centre{(rcl.xLeft + rcl.xRight) / 2, (rcl.yBottom + rcl.yTop) / 2};
    WinMapWindowPoints(hwnd, HWND_DESKTOP, &centre, 1);
    return centre;
}

bool BarVisible(const DesktopWithBar& desktop) {
    return WinIsWindowVisible(desktop.Bar());
}

bool Show(DesktopWithBar& desktop) {
    // Hide leaves the pointer at 500, 400. Going to 500, 401 first makes this a real move when the
    // cycle is repeated.
    platform::sim::MovePointer(kAwayX, kAwayY + 1);
    desktop.Settle();
    platform::sim::MovePointer(kEdgeX, 0);
    return desktop.Settle([&] { return BarVisible(desktop); });
}

bool RestOnButton(DesktopWithBar& desktop) {
    const POINTL centre = CentreOnScreen(WinWindowFromID(desktop.Bar(), kRestingButton));
    platform::sim::MovePointer(centre.x, centre.y);
    const HWND flyover = WinWindowFromID(HWND_DESKTOP, kRestingButton | kFlyoverIdBit);
    return desktop.Settle([&] { return WinIsWindowVisible(flyover); });
}

bool OpenAndCloseBarMenu(DesktopWithBar& desktop) {
    WinPostMsg(desktop.Bar(), WM_CONTEXTMENU, nullptr, nullptr);
    // The input hook being off is the sign that the menu is up. Esc is sent only then, and the
    // hook coming back on shows that the menu has closed.
    if (!desktop.Settle([] { return !SharedHookState().fInputHook; })) return false;
    Tap(kScanEsc, VK_ESC);
    return desktop.Settle([] { return bool(SharedHookState().fInputHook); });
}

bool Scroll(DesktopWithBar& desktop) {
    const POINTL centre = CentreOnScreen(WinWindowFromID(desktop.Bar(), ID_ARROW_HIGH));
    platform::sim::MovePointer(centre.x, centre.y);
    platform::sim::Click(1);
    return desktop.Settle();
}

bool CycleWithHotKeys(DesktopWithBar& desktop) {
    platform::sim::PressKey(kScanCtrl, VK_CTRL);
    platform::sim::PressKey(kScanAlt, VK_ALT);
    Tap(kDefaultHotKeys.scanForward);
    Tap(kDefaultHotKeys.scanForward);
    // Both taps are handled while Ctrl and Alt are still down; only then are the keys released,
    // which ends the cycling.
    desktop.Settle();
    platform::sim::ReleaseKey(kScanAlt, VK_ALT);
    platform::sim::ReleaseKey(kScanCtrl, VK_CTRL);
    return desktop.Settle();
}

// The bar's command "~Dravlen settings", then the notebook's Ok, as its pages send it.
bool OpenNotebookAndPressOk(DesktopWithBar& desktop) {
    WinPostMsg(desktop.Bar(), WM_COMMAND, MPFROMSHORT(IDM_SETTINGS), MPFROM2SHORT(CMDSRC_MENU, FALSE));
    HWND notebook = NULLHANDLE;
    // The condition stores the handle as it tests it, so `notebook` is set once the wait succeeds.
    if (!desktop.Settle(
            [&] { return (notebook = WinWindowFromID(HWND_DESKTOP, IDD_SETTINGS)) != NULLHANDLE; }))
        return false;
    // The wait also ends when the view closes, and `notebook` may then still be null. Nothing is
    // posted in that case, and RunBarCycle's own check ends the cycle.
    if (!desktop.ViewOpen()) return true;
    WinPostMsg(notebook, WM_COMMAND, MPFROMSHORT(DID_OK), MPFROM2SHORT(CMDSRC_PUSHBUTTON, FALSE));
    return desktop.Settle([&] { return !WinIsWindow(desktop.Hab(), notebook); });
}

bool Hide(DesktopWithBar& desktop) {
    platform::sim::MovePointer(kAwayX, kAwayY);
    return desktop.Settle([&] { return !BarVisible(desktop); });
}

}  // namespace

bool RunBarCycle(DesktopWithBar& desktop) {
    using Step = bool (*)(DesktopWithBar&);
    static constexpr Step kSteps[] = {
        Show, RestOnButton, OpenAndCloseBarMenu, Scroll, CycleWithHotKeys, OpenNotebookAndPressOk, Hide};
    if (!desktop.Open()) return false;
    for (Step step : kSteps) {
        if (!step(desktop) || !desktop.ViewOpen()) return false;
    }
    desktop.Close();
    return !desktop.ViewOpen();
}
