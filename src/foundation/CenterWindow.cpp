#include "foundation/CenterWindow.h"

#include "platform/win.h"

void CenterWindow(HWND hwnd) {
    RECTL desktop{};
    RECTL window{};
    WinQueryWindowRect(HWND_DESKTOP, &desktop);
    WinQueryWindowRect(hwnd, &window);
    // Both rectangles start at 0, 0; the division truncates toward zero.
    const LONG x = (desktop.xRight + window.xLeft - window.xRight) / 2;
    const LONG y = (desktop.yTop + window.yBottom - window.yTop) / 2;
    WinSetWindowPos(hwnd, HWND_TOP, x, y, 0, 0, SWP_MOVE);
}
