#include "controls/Static.h"

#include <algorithm>

#include "controls/ControlPainting.h"
#include "controls/StateTable.h"
#include "platform/gpi.h"
#include "platform/win.h"
#include "platform/win_controls.h"
#include "platform/win_dialogs.h"

namespace platform::controls {
namespace {

struct StaticState {
    HPOINTER icon = NULLHANDLE;
};

StateTable<StaticState> gStatics;

constexpr ULONG kTextFlags = DT_CENTER | DT_RIGHT | DT_VCENTER | DT_BOTTOM | DT_MNEMONIC | DT_WORDBREAK;

// Word-broken text runs over as many lines as it needs, from the top.
void PaintText(HPS hps, HWND hwnd, RECTL rc, ULONG style) {
    const std::string text = WindowText(hwnd);
    const ULONG flags = style & kTextFlags;
    const LONG color = PresentationTextColor(hwnd);
    if (!(flags & DT_WORDBREAK)) {
        WinDrawText(hps, -1, text.c_str(), &rc, color, 0, flags);
        return;
    }
    size_t done = 0;
    while (done < text.size() && rc.yTop > rc.yBottom) {
        RECTL line = rc;
        LONG used = WinDrawText(hps, LONG(text.size() - done), text.c_str() + done, &line, color, 0,
                                flags & ~(DT_VCENTER | DT_BOTTOM));
        if (used <= 0) break;
        done += size_t(used);
        RECTL extent = rc;
        WinDrawText(hps, 1, "X", &extent, 0, 0, DT_QUERYEXTENT);
        rc.yTop -= extent.yTop - extent.yBottom;
    }
}

void PaintGroupBox(HPS hps, HWND hwnd, const RECTL& rc) {
    const std::string text = WindowText(hwnd);
    RECTL extent = rc;
    WinDrawText(hps, -1, text.empty() ? "X" : text.c_str(), &extent, 0, 0, DT_QUERYEXTENT);
    const LONG half = (extent.yTop - extent.yBottom) / 2;
    const RECTL frame{rc.xLeft, rc.yBottom, rc.xRight, text.empty() ? rc.yTop : rc.yTop - half};
    DrawFrame(hps, frame, SYSCLR_BUTTONDARK);
    if (text.empty()) return;
    // The label's own strip is erased, not the box: the box's inside belongs to the controls in it.
    const LONG width = extent.xRight - extent.xLeft + 4;
    RECTL label{rc.xLeft + 6, rc.yTop - 2 * half, std::min(rc.xRight - 6, rc.xLeft + 6 + width), rc.yTop};
    WinDrawText(hps, -1, text.c_str(), &label, TextColor(hwnd),
                PresentationBackground(hwnd, SYSCLR_DIALOGBACKGROUND),
                DT_LEFT | DT_TOP | DT_MNEMONIC | DT_ERASERECT);
}

void PaintIcon(HPS hps, HWND hwnd, const RECTL& rc, HPOINTER icon) {
    WinFillRect(hps, &rc, SYSCLR_DIALOGBACKGROUND);
    if (icon == NULLHANDLE) return;
    const LONG size = WinQuerySysValue(HWND_DESKTOP, SV_CXICON);
    WinDrawPointer(hps, (rc.xRight - size) / 2, (rc.yTop - size) / 2, icon,
                   WinIsWindowEnabled(hwnd) ? DP_NORMAL : DP_HALFTONED);
}

void Paint(HWND hwnd, const StaticState& state) {
    HPS hps = WinBeginPaint(hwnd, NULLHANDLE, nullptr);
    if (hps == NULLHANDLE) return;
    const RECTL rc = WindowRect(hwnd);
    const ULONG style = WinQueryWindowULong(hwnd, QWL_STYLE);
    switch (style & SS_KINDMASK) {
        case SS_TEXT:
            WinFillRect(hps, &rc, PresentationBackground(hwnd, SYSCLR_DIALOGBACKGROUND));
            PaintText(hps, hwnd, rc, style);
            break;
        case SS_GROUPBOX:
            PaintGroupBox(hps, hwnd, rc);
            break;
        case SS_ICON:
            PaintIcon(hps, hwnd, rc, state.icon);
            break;
        case SS_FGNDRECT:
            WinFillRect(hps, &rc, SYSCLR_WINDOWFRAME);
            break;
        case SS_BKGNDRECT:
            WinFillRect(hps, &rc, SYSCLR_DIALOGBACKGROUND);
            break;
        case SS_FGNDFRAME:
            DrawFrame(hps, rc, SYSCLR_WINDOWFRAME);
            break;
        case SS_BKGNDFRAME:
            DrawFrame(hps, rc, SYSCLR_DIALOGBACKGROUND);
            break;
        default:
            break;
    }
    WinEndPaint(hps);
}

MRESULT SetHandle(HWND hwnd, StaticState& state, HPOINTER icon) {
    const HPOINTER old = state.icon;
    state.icon = icon;
    WinInvalidateRect(hwnd, nullptr, FALSE);
    return MRFROMLONG(old);
}

MRESULT Dispatch(HWND hwnd, StaticState& state, ULONG msg, MPARAM mp1, MPARAM mp2) {
    switch (msg) {
        case WM_PAINT:
            Paint(hwnd, state);
            return nullptr;
        case SM_SETHANDLE:
            return SetHandle(hwnd, state, LONGFROMMP(mp1));
        case SM_QUERYHANDLE:
            return MRFROMLONG(state.icon);
        case WM_QUERYDLGCODE:
            return MRFROMLONG(DLGC_STATIC);
        case WM_ENABLE:
            WinInvalidateRect(hwnd, nullptr, FALSE);
            return nullptr;
        case WM_SETWINDOWPARAMS:
        case WM_PRESPARAMCHANGED:
            WinInvalidateRect(hwnd, nullptr, FALSE);
            break;
        default:
            break;
    }
    return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

}  // namespace

MRESULT StaticProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    return gStatics.Route(hwnd, msg, mp1, mp2, Dispatch);
}

}  // namespace platform::controls
