// The two scroll-arrow buttons at the ends of the strip: standard icon buttons whose WM_CONTEXTMENU goes to
// the bar, so that mouse button 2 on an arrow opens the bar's menu like anywhere else on the bar.
#include "bar/BarWindow.h"
#include "bar/ButtonProc.h"
#include "platform/win_controls.h"

namespace {

constexpr ULONG kArrowStyle = BS_ICON | BS_NOPOINTERFOCUS;
static_assert(kArrowStyle == 0x0880);

MRESULT ArrowButtonProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    if (msg == WM_CONTEXTMENU) {
        WinSendMsg(WinQueryWindow(hwnd, QW_PARENT), msg, mp1, mp2);
        return MRFROMLONG(TRUE);
    }
    return ButtonProc()(hwnd, msg, mp1, mp2);
}

}  // namespace

HWND BarWindow::CreateArrowButton(HPOINTER hptr, ULONG id) {
    ButtonProc();
    BTNCDATA data{sizeof(BTNCDATA), 0, 0, hptr};
    const HWND hwndArrow =
        WinCreateWindow(hwnd, WC_BUTTON, "", kArrowStyle, 0, 0, 0, 0, hwnd, HWND_TOP, id, &data, nullptr);
    WinSubclassWindow(hwndArrow, ArrowButtonProc);
    return hwndArrow;
}
