#include "controls/Button.h"

#include "controls/ButtonGroup.h"
#include "controls/ButtonPainting.h"
#include "controls/ControlPainting.h"
#include "controls/OwnerMessages.h"
#include "controls/StateTable.h"
#include "platform/gpi.h"
#include "platform/win.h"
#include "platform/win_controls.h"
#include "platform/win_dialogs.h"

namespace platform::controls {
namespace {

StateTable<ButtonState> gButtons;

ULONG Style(HWND hwnd) {
    return WinQueryWindowULong(hwnd, QWL_STYLE);
}
ULONG Kind(HWND hwnd) {
    return Style(hwnd) & BS_PRIMARYSTYLES;
}
HWND Owner(HWND hwnd) {
    return WinQueryWindow(hwnd, QW_OWNER);
}
USHORT Id(HWND hwnd) {
    return WinQueryWindowUShort(hwnd, QWS_ID);
}

void Redraw(HWND hwnd) {
    WinInvalidateRect(hwnd, nullptr, FALSE);
}

void TakeControlData(ButtonState& state, const BTNCDATA* data) {
    if (data == nullptr || data->cb < sizeof(BTNCDATA)) return;
    state.checked = data->fsCheckState;
    state.hilited = data->fsHiliteState != 0;
    state.image = data->hImage;
}

void Notify(HWND hwnd, USHORT code) {
    NotifyOwner(hwnd, code, MPFROMHWND(hwnd));
}

// Checks hwnd and unchecks the other radio buttons of its group.
void CheckInGroup(HWND hwnd) {
    for (HWND w : GroupOf(hwnd)) {
        if (ButtonKind(w) == LONG(BS_AUTORADIOBUTTON) || ButtonKind(w) == LONG(BS_RADIOBUTTON)) {
            WinSendMsg(w, BM_SETCHECK, MPFROMSHORT(w == hwnd), nullptr);
        }
    }
}

// What a finished click does, by the kind of button.
void Clicked(HWND hwnd, ButtonState& state, bool byPointer) {
    const ULONG style = Style(hwnd);
    switch (Kind(hwnd)) {
        case BS_AUTOCHECKBOX:
            WinSendMsg(hwnd, BM_SETCHECK, MPFROMSHORT(!state.checked), nullptr);
            Notify(hwnd, BN_CLICKED);
            return;
        case BS_AUTORADIOBUTTON:
            CheckInGroup(hwnd);
            Notify(hwnd, BN_CLICKED);
            return;
        case BS_CHECKBOX:
        case BS_RADIOBUTTON:
            Notify(hwnd, BN_CLICKED);
            return;
        default:
            break;
    }
    const MPARAM source = MPFROM2SHORT(CMDSRC_PUSHBUTTON, byPointer);
    if (style & BS_HELP) {
        WinPostMsg(Owner(hwnd), WM_HELP, MPFROMSHORT(Id(hwnd)), source);
    } else {
        WinPostMsg(Owner(hwnd), style & BS_SYSCOMMAND ? WM_SYSCOMMAND : WM_COMMAND, MPFROMSHORT(Id(hwnd)),
                   source);
    }
}

MRESULT SetHilite(HWND hwnd, ButtonState& state, bool on) {
    const bool old = state.hilited;
    state.hilited = on;
    if (old != on) Redraw(hwnd);
    return MRFROMSHORT(old);
}

MRESULT SetCheck(HWND hwnd, ButtonState& state, USHORT check) {
    const USHORT old = state.checked;
    state.checked = check;
    if (old != check) Redraw(hwnd);
    return MRFROMSHORT(old);
}

MRESULT QueryCheckIndex(HWND hwnd) {
    LONG index = 0;
    for (HWND w : GroupOf(hwnd)) {
        if (ButtonKind(w) != LONG(BS_AUTORADIOBUTTON) && ButtonKind(w) != LONG(BS_RADIOBUTTON)) continue;
        if (LONGFROMMR(WinSendMsg(w, BM_QUERYCHECK, nullptr, nullptr))) return MRFROMLONG(ULONG(index));
        ++index;
    }
    return MRFROMLONG(ULONG(-1));
}

void ButtonDown(HWND hwnd, ButtonState& state) {
    if (!(Style(hwnd) & BS_NOPOINTERFOCUS)) WinSetFocus(HWND_DESKTOP, hwnd);
    state.tracking = true;
    WinSetCapture(HWND_DESKTOP, hwnd);
    SetHilite(hwnd, state, true);
}

void ButtonUp(HWND hwnd, ButtonState& state, MPARAM mp1) {
    if (!state.tracking) return;
    state.tracking = false;
    WinSetCapture(HWND_DESKTOP, NULLHANDLE);
    SetHilite(hwnd, state, false);
    const POINTL pt = PointFromMp(mp1);
    if (Contains(WindowRect(hwnd), pt.x, pt.y)) Clicked(hwnd, state, true);
}

void DoubleClick(HWND hwnd, ButtonState& state) {
    const ULONG kind = Kind(hwnd);
    if (kind == BS_PUSHBUTTON) {
        ButtonDown(hwnd, state);
        return;
    }
    Notify(hwnd, BN_DBLCLICKED);
}

void MouseMove(HWND hwnd, ButtonState& state, MPARAM mp1) {
    if (state.tracking) {
        const POINTL pt = PointFromMp(mp1);
        SetHilite(hwnd, state, Contains(WindowRect(hwnd), pt.x, pt.y));
    }
    // The owner chooses the pointer shown over the button; by default the arrow.
    HPOINTER arrow = WinQuerySysPointer(HWND_DESKTOP, SPTR_ARROW, FALSE);
    MRESULT chosen = WinSendMsg(Owner(hwnd), WM_CONTROLPOINTER, MPFROMSHORT(Id(hwnd)), MPFROMLONG(arrow));
    WinSetPointer(HWND_DESKTOP, LONGFROMMR(chosen));
}

// Space clicks the button; every other key goes on to the owner (a dialog moves the focus with it).
MRESULT Char(HWND hwnd, ButtonState& state, MPARAM mp1, MPARAM mp2) {
    const USHORT flags = SHORT1FROMMP(mp1);
    if ((flags & KC_VIRTUALKEY) && SHORT2FROMMP(mp2) == VK_SPACE) {
        if (!(flags & KC_KEYUP)) Clicked(hwnd, state, false);
        return MRFROMLONG(TRUE);
    }
    return WinDefWindowProc(hwnd, WM_CHAR, mp1, mp2);
}

MRESULT SetWindowParams(HWND hwnd, ButtonState& state, MPARAM mp1, MPARAM mp2) {
    auto* params = static_cast<PWNDPARAMS>(mp1);
    if (params && (params->fsStatus & WPM_CTLDATA)) {
        TakeControlData(state, static_cast<const BTNCDATA*>(params->pCtlData));
        Redraw(hwnd);
        if (!(params->fsStatus & WPM_TEXT)) return MRFROMLONG(TRUE);
    }
    if (params && (params->fsStatus & WPM_TEXT)) Redraw(hwnd);
    return WinDefWindowProc(hwnd, WM_SETWINDOWPARAMS, mp1, mp2);
}

MRESULT QueryDlgCode(HWND hwnd) {
    switch (Kind(hwnd)) {
        case BS_AUTORADIOBUTTON:
        case BS_RADIOBUTTON:
            return MRFROMLONG(DLGC_BUTTON | DLGC_RADIOBUTTON);
        case BS_AUTOCHECKBOX:
        case BS_CHECKBOX:
            return MRFROMLONG(DLGC_BUTTON | DLGC_CHECKBOX);
        default:
            return MRFROMLONG(DLGC_BUTTON | DLGC_PUSHBUTTON | (Style(hwnd) & BS_DEFAULT ? DLGC_DEFAULT : 0));
    }
}

MRESULT SetDefault(HWND hwnd, bool on) {
    WinSetWindowBits(hwnd, QWL_STYLE, on ? BS_DEFAULT : 0, BS_DEFAULT);
    Redraw(hwnd);
    return MRFROMLONG(TRUE);
}

MRESULT Dispatch(HWND hwnd, ButtonState& state, ULONG msg, MPARAM mp1, MPARAM mp2) {
    switch (msg) {
        case WM_CREATE:
            TakeControlData(state, static_cast<const BTNCDATA*>(mp1));
            return nullptr;
        case WM_DESTROY:
            if (WinQueryCapture(HWND_DESKTOP) == hwnd) WinSetCapture(HWND_DESKTOP, NULLHANDLE);
            return nullptr;
        case WM_PAINT:
            PaintButton(hwnd, state);
            return nullptr;
        case WM_BUTTON1DOWN:
            ButtonDown(hwnd, state);
            return MRFROMLONG(TRUE);
        case WM_BUTTON1UP:
            ButtonUp(hwnd, state, mp1);
            return MRFROMLONG(TRUE);
        case WM_BUTTON1DBLCLK:
            DoubleClick(hwnd, state);
            return MRFROMLONG(TRUE);
        case WM_MOUSEMOVE:
            MouseMove(hwnd, state, mp1);
            return MRFROMLONG(TRUE);
        case WM_CHAR:
            return Char(hwnd, state, mp1, mp2);
        case WM_ENABLE:
            Redraw(hwnd);
            return nullptr;
        case WM_SETFOCUS:
            Redraw(hwnd);
            return nullptr;
        case BM_CLICK:
            Clicked(hwnd, state, false);
            return nullptr;
        case BM_QUERYHILITE:
            return MRFROMSHORT(state.hilited);
        case BM_SETHILITE:
            return SetHilite(hwnd, state, SHORT1FROMMP(mp1) != 0);
        case BM_QUERYCHECK:
            return MRFROMSHORT(state.checked);
        case BM_SETCHECK:
            return SetCheck(hwnd, state, SHORT1FROMMP(mp1));
        case BM_QUERYCHECKINDEX:
            return QueryCheckIndex(hwnd);
        case BM_SETDEFAULT:
            return SetDefault(hwnd, SHORT1FROMMP(mp1) != 0);
        case WM_QUERYDLGCODE:
            return QueryDlgCode(hwnd);
        case WM_SETWINDOWPARAMS:
            return SetWindowParams(hwnd, state, mp1, mp2);
        default:
            return WinDefWindowProc(hwnd, msg, mp1, mp2);
    }
}

}  // namespace

MRESULT ButtonProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    return gButtons.Route(hwnd, msg, mp1, mp2, Dispatch);
}

}  // namespace platform::controls
