// The bar's background, seen between and beside the buttons.
#include "bar/BarWindow.h"
#include "platform/gpi.h"

void BarWindow::OnPaint() {
    RECTL rcl{};
    const HPS hps = WinBeginPaint(hwnd, NULLHANDLE, &rcl);
    WinFillRect(hps, &rcl, SYSCLR_WINDOWFRAME);
    WinEndPaint(hps);
}
