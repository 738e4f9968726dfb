// Flyover tracking: the button under the pointer asks for its pointer (WM_CONTROLPOINTER) and the bar shows
// that task's flyover; the pointer on the bar's own background hides it.
#include "bar/BarWindow.h"
#include "tasks/FlyoverWindow.h"

void BarWindow::OnControlPointer(ULONG id) {
    if (fMenuOpen || !fShown || id == iFlyover) return;
    HideShownFlyover();
    if (id < ID_ARROW_LOW && id < TaskCount()) {
        hwndFlyover = apFlyovers[id]->Window();
        apFlyovers[id]->SetPosition(aswpFlyovers[id].x, aswpFlyovers[id].y, 0, 0,
                                    SWP_MOVE | SWP_SHOW | SWP_ZORDER);
    }
    iFlyover = id;
}

void BarWindow::OnMouseMove() {
    if (fMenuOpen || iFlyover == kNoFlyover) return;
    HideShownFlyover();
    iFlyover = kNoFlyover;
}

void BarWindow::HideShownFlyover() {
    if (hwndFlyover != NULLHANDLE) WinShowWindow(hwndFlyover, FALSE);
    hwndFlyover = NULLHANDLE;
}
