#include "controls/TitleBar.h"

#include "controls/ControlPainting.h"
#include "controls/FrameTracking.h"
#include "controls/StateTable.h"
#include "platform/gpi.h"
#include "platform/win.h"
#include "platform/win_frame.h"

namespace platform::controls {
namespace {

struct TitleBarState {
    ATOM documentAtom = 0;
};

StateTable<TitleBarState> gTitleBars;

HWND Frame(HWND hwnd) {
    return WinQueryWindow(hwnd, QW_PARENT);
}

void Paint(HWND hwnd) {
    HPS hps = WinBeginPaint(hwnd, NULLHANDLE, nullptr);
    if (hps == NULLHANDLE) return;
    const bool active = WinQueryActiveWindow(HWND_DESKTOP) == Frame(hwnd);
    RECTL rc = WindowRect(hwnd);
    WinFillRect(hps, &rc, active ? SYSCLR_ACTIVETITLE : SYSCLR_INACTIVETITLE);
    const std::string title = WindowText(hwnd);
    WinDrawText(hps, -1, title.c_str(), &rc, active ? SYSCLR_ACTIVETITLETEXT : SYSCLR_INACTIVETITLETEXT, 0,
                DT_CENTER | DT_VCENTER);
    WinEndPaint(hps);
}

void ToggleMaximized(HWND hwnd) {
    const ULONG style = WinQueryWindowULong(Frame(hwnd), QWL_STYLE);
    const USHORT command = style & (WS_MAXIMIZED | WS_MINIMIZED) ? SC_RESTORE : SC_MAXIMIZE;
    WinPostMsg(Frame(hwnd), WM_SYSCOMMAND, MPFROMSHORT(command), MPFROM2SHORT(0, TRUE));
}

MRESULT Dispatch(HWND hwnd, TitleBarState& state, ULONG msg, MPARAM mp1, MPARAM mp2) {
    switch (msg) {
        case WM_PAINT:
            Paint(hwnd);
            return nullptr;
        case WM_BUTTON1DOWN:
            WinSetActiveWindow(HWND_DESKTOP, Frame(hwnd));
            StartTracking(hwnd, Frame(hwnd), kTrackMove);
            return MRFROMLONG(TRUE);
        case WM_MOUSEMOVE:
            if (Track(hwnd)) return MRFROMLONG(TRUE);
            break;
        case WM_BUTTON1UP:
            if (EndTracking(hwnd)) return MRFROMLONG(TRUE);
            break;
        case WM_BUTTON1DBLCLK:
            ToggleMaximized(hwnd);
            return MRFROMLONG(TRUE);
        case TBM_QUERYDOCATOM:
            return MRFROMLONG(state.documentAtom);
        case TBM_SETDOCATOM:
            state.documentAtom = LONGFROMMP(mp1);
            return MRFROMLONG(TRUE);
        case WM_SETWINDOWPARAMS:
            WinInvalidateRect(hwnd, nullptr, FALSE);
            break;
        default:
            break;
    }
    return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

}  // namespace

MRESULT TitleBarProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    return gTitleBars.Route(hwnd, msg, mp1, mp2, Dispatch);
}

}  // namespace platform::controls
