// The activation delay: DRAVHOOK asks for the timer (WM_USER+8); when it expires the bar posts WM_USER+9 to
// itself, and DRAVHOOK's input hook, seeing that message taken from the queue, decides whether to show.
#include "bar/BarMessages.h"
#include "bar/BarWindow.h"
#include "foundation/ErrorBox.h"

namespace {

constexpr ULONG kDelayTimer = 1;

}  // namespace

void BarWindow::OnStartDelay() {
    if (WinStartTimer(hab, hwnd, kDelayTimer, settings.delayTime) == TRUE) return;
    PmErrorBox("Unable to start delay timer.");
    WinPostMsg(hwndAgent, WM_CLOSE, nullptr, nullptr);
}

MRESULT BarWindow::OnTimer(ULONG msg, MPARAM mp1, MPARAM mp2) {
    if (SHORT1FROMMP(mp1) != kDelayTimer) return DefaultProc(msg, mp1, mp2);
    WinStopTimer(hab, hwnd, kDelayTimer);
    WinPostMsg(hwnd, BM_DELAY_EXPIRED, nullptr, nullptr);
    return nullptr;
}
