#include "controls/Frame.h"

#include "controls/ControlPainting.h"
#include "controls/FrameControls.h"
#include "controls/FrameLayout.h"
#include "controls/FrameSwitchEntry.h"
#include "controls/FrameTracking.h"
#include "controls/StateTable.h"
#include "platform/gpi.h"
#include "platform/win.h"
#include "platform/win_frame.h"

namespace platform::controls {
namespace {

struct FrameState {
    ULONG createFlags = 0;
    HPOINTER icon = NULLHANDLE;
};

StateTable<FrameState> gFrames;

void Create(HWND hwnd, FrameState& state, const FRAMECDATA* data) {
    HMODULE hmod = NULLHANDLE;
    ULONG id = 0;
    if (data != nullptr && data->cb >= sizeof(FRAMECDATA)) {
        state.createFlags = data->flCreateFlags;
        hmod = data->hmodResources;
        id = data->idResources;
    }
    if (state.createFlags & FCF_ICON) state.icon = WinLoadPointer(HWND_DESKTOP, hmod, id);
    // The style says what the frame has, whichever way it was asked for (another window system reads it).
    if (state.createFlags & FCF_SIZEBORDER) WinSetWindowBits(hwnd, QWL_STYLE, FS_SIZEBORDER, FS_SIZEBORDER);
    CreateFrameControls(hwnd, state.createFlags, hmod, id);
    if (state.createFlags & FCF_TASKLIST) AddFrameSwitchEntry(hwnd);
}

// The border and, when no client covers it, the inside; the controls are drawn again on top.
void Paint(HWND hwnd) {
    HPS hps = WinBeginPaint(hwnd, NULLHANDLE, nullptr);
    if (hps == NULLHANDLE) return;
    const RECTL rc = WindowRect(hwnd);
    const LONG border = FrameBorderWidth(hwnd);
    const bool active = WinQueryActiveWindow(HWND_DESKTOP) == hwnd;
    if (border > 0) {
        WinDrawBorder(hps, &rc, border, border, active ? SYSCLR_ACTIVEBORDER : SYSCLR_INACTIVEBORDER, 0,
                      DB_PATCOPY);
        DrawFrame(hps, rc, SYSCLR_WINDOWFRAME);
    }
    // A dialog's background is its controls' background too: both follow its presentation parameters.
    if (!WinWindowFromID(hwnd, FID_CLIENT)) {
        const RECTL inside = Inset(rc, border);
        WinFillRect(hps, &inside, PresentationBackground(hwnd, SYSCLR_DIALOGBACKGROUND));
    }
    WinEndPaint(hps);
    for (HWND child = WinQueryWindow(hwnd, QW_TOP); child; child = WinQueryWindow(child, QW_NEXT)) {
        WinInvalidateRect(child, nullptr, TRUE);
    }
}

MRESULT SysCommand(HWND hwnd, USHORT command) {
    switch (command) {
        case SC_CLOSE: {
            HWND client = WinWindowFromID(hwnd, FID_CLIENT);
            WinPostMsg(client ? client : hwnd, WM_CLOSE, nullptr, nullptr);
            break;
        }
        case SC_MINIMIZE:
            WinSetWindowPos(hwnd, NULLHANDLE, 0, 0, 0, 0, SWP_MINIMIZE);
            break;
        case SC_MAXIMIZE:
            WinSetWindowPos(hwnd, NULLHANDLE, 0, 0, 0, 0, SWP_MAXIMIZE | SWP_SHOW);
            break;
        case SC_RESTORE:
            WinSetWindowPos(hwnd, NULLHANDLE, 0, 0, 0, 0, SWP_RESTORE | SWP_SHOW);
            break;
        case SC_HIDE:
            WinSetWindowPos(hwnd, NULLHANDLE, 0, 0, 0, 0, SWP_HIDE);
            break;
        default:
            break;
    }
    return nullptr;
}

MRESULT SetIcon(HWND hwnd, FrameState& state, HPOINTER icon) {
    state.icon = icon;
    HWND sysmenu = WinWindowFromID(hwnd, FID_SYSMENU);
    if (sysmenu) WinInvalidateRect(sysmenu, nullptr, FALSE);
    return MRFROMLONG(TRUE);
}

// The frame's text is also its title bar's.
MRESULT SetWindowParams(HWND hwnd, MPARAM mp1, MPARAM mp2) {
    MRESULT result = WinDefWindowProc(hwnd, WM_SETWINDOWPARAMS, mp1, mp2);
    auto* params = static_cast<PWNDPARAMS>(mp1);
    HWND title = WinWindowFromID(hwnd, FID_TITLEBAR);
    if (title && params && (params->fsStatus & WPM_TEXT)) WinSendMsg(title, WM_SETWINDOWPARAMS, mp1, mp2);
    return result;
}

// A press on a sizing border starts sizing the frame by the sides under the pointer.
MRESULT BorderPressed(HWND hwnd, MPARAM mp1) {
    const LONG border = FrameBorderWidth(hwnd);
    const RECTL rc = WindowRect(hwnd);
    const ULONG edges = BorderEdgesAt(POINTL{SHORT(SHORT1FROMMP(mp1)), SHORT(SHORT2FROMMP(mp1))},
                                      SIZEL{rc.xRight, rc.yTop}, border);
    const bool sizable =
        (FrameCreateFlags(hwnd) & FCF_SIZEBORDER) || (WinQueryWindowULong(hwnd, QWL_STYLE) & FS_SIZEBORDER);
    WinSetActiveWindow(HWND_DESKTOP, hwnd);
    if (sizable && edges != 0) StartTracking(hwnd, hwnd, edges);
    return MRFROMLONG(TRUE);
}

// A frame that gets the focus hands it to its client.
void FocusChanged(HWND hwnd, MPARAM mp2) {
    HWND client = WinWindowFromID(hwnd, FID_CLIENT);
    if (SHORT1FROMMP(mp2) && client) WinSetFocus(HWND_DESKTOP, client);
}

void Activated(HWND hwnd) {
    WinInvalidateRect(hwnd, nullptr, FALSE);
    HWND title = WinWindowFromID(hwnd, FID_TITLEBAR);
    if (title) WinInvalidateRect(title, nullptr, FALSE);
}

// A frame with a client lets the client decide what closing means; without one it quits as any window.
MRESULT Close(HWND hwnd, MPARAM mp1, MPARAM mp2) {
    const HWND client = WinWindowFromID(hwnd, FID_CLIENT);
    return client ? WinSendMsg(client, WM_CLOSE, mp1, mp2) : WinDefWindowProc(hwnd, WM_CLOSE, mp1, mp2);
}

MRESULT Dispatch(HWND hwnd, FrameState& state, ULONG msg, MPARAM mp1, MPARAM mp2) {
    switch (msg) {
        case WM_CREATE:
            Create(hwnd, state, static_cast<const FRAMECDATA*>(mp1));
            FormatFrame(hwnd);
            return nullptr;
        case WM_DESTROY:
            if (state.createFlags & FCF_TASKLIST) RemoveFrameSwitchEntry(hwnd);
            return nullptr;
        case WM_PAINT:
            Paint(hwnd);
            return nullptr;
        case WM_SIZE:
        case WM_UPDATEFRAME:
        case WM_FORMATFRAME:
            FormatFrame(hwnd);
            return nullptr;
        case WM_QUERYFRAMEINFO:
            return MRFROMLONG(FI_FRAME);
        case WM_QUERYICON:
            return MRFROMLONG(state.icon);
        case WM_SETICON:
            return SetIcon(hwnd, state, LONGFROMMP(mp1));
        case WM_SYSCOMMAND:
            return SysCommand(hwnd, SHORT1FROMMP(mp1));
        case WM_CLOSE:
            return Close(hwnd, mp1, mp2);
        case WM_SETWINDOWPARAMS:
            return SetWindowParams(hwnd, mp1, mp2);
        case WM_SETFOCUS:
            FocusChanged(hwnd, mp2);
            return nullptr;
        case WM_ACTIVATE:
            Activated(hwnd);
            return nullptr;
        case WM_BUTTON1DOWN:
            return BorderPressed(hwnd, mp1);
        case WM_MOUSEMOVE:
            if (Track(hwnd)) return MRFROMLONG(TRUE);
            return WinDefWindowProc(hwnd, msg, mp1, mp2);
        case WM_BUTTON1UP:
            if (EndTracking(hwnd)) return MRFROMLONG(TRUE);
            return WinDefWindowProc(hwnd, msg, mp1, mp2);
        default:
            return WinDefWindowProc(hwnd, msg, mp1, mp2);
    }
}

}  // namespace

ULONG FrameCreateFlags(HWND hwnd) {
    FrameState* state = gFrames.Find(hwnd);
    return state ? state->createFlags : 0;
}

MRESULT FrameProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    return gFrames.Route(hwnd, msg, mp1, mp2, Dispatch);
}

}  // namespace platform::controls
