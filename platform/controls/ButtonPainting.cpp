#include "controls/ButtonPainting.h"

#include "controls/ControlPainting.h"
#include "platform/gpi.h"
#include "platform/win.h"
#include "platform/win_controls.h"

namespace platform::controls {
namespace {

constexpr LONG kBoxSize = 10;

void PaintImage(HPS hps, HWND hwnd, const RECTL& inside, const ButtonState& state, ULONG style) {
    const bool mini = style & BS_MINIICON;
    const LONG size =
        mini ? WinQuerySysValue(HWND_DESKTOP, SV_CXICON) / 2 : WinQuerySysValue(HWND_DESKTOP, SV_CXICON);
    const LONG shift = state.hilited ? 1 : 0;
    const LONG x = (inside.xLeft + inside.xRight - size) / 2 + shift;
    const LONG y = (inside.yBottom + inside.yTop - size) / 2 - shift;
    ULONG fs = mini ? DP_MINI : DP_NORMAL;
    if (!WinIsWindowEnabled(hwnd)) fs |= DP_HALFTONED;
    WinDrawPointer(hps, x, y, state.image, fs);
}

void PaintPush(HPS hps, HWND hwnd, const ButtonState& state, ULONG style) {
    RECTL rc = WindowRect(hwnd);
    WinFillRect(hps, &rc, SYSCLR_BUTTONMIDDLE);
    if (style & BS_DEFAULT) {
        DrawFrame(hps, rc, SYSCLR_BUTTONDEFAULT);
        rc = Inset(rc, 1);
    }
    DrawEdges(hps, rc, !state.hilited);
    RECTL inside = Inset(rc, 2);
    if ((style & (BS_ICON | BS_MINIICON)) && state.image) {
        PaintImage(hps, hwnd, inside, state, style);
        return;
    }
    if (state.hilited) inside.xLeft += 2, inside.yTop -= 2;
    std::string text = WindowText(hwnd);
    WinDrawText(hps, -1, text.c_str(), &inside, TextColor(hwnd), 0, DT_CENTER | DT_VCENTER | DT_MNEMONIC);
}

// Check boxes and radio buttons: a box at the left, the text beside it.
void PaintCheck(HPS hps, HWND hwnd, const ButtonState& state) {
    RECTL rc = WindowRect(hwnd);
    WinFillRect(hps, &rc, PresentationBackground(hwnd, SYSCLR_DIALOGBACKGROUND));
    const LONG y = (rc.yTop + rc.yBottom - kBoxSize) / 2;
    const RECTL box{rc.xLeft, y, rc.xLeft + kBoxSize, y + kBoxSize};
    WinFillRect(hps, &box, SYSCLR_ENTRYFIELD);
    DrawEdges(hps, box, state.hilited);
    if (state.checked) {
        const RECTL mark = Inset(box, 3);
        WinFillRect(hps, &mark, TextColor(hwnd));
    }
    RECTL textRect{box.xRight + 4, rc.yBottom, rc.xRight, rc.yTop};
    std::string text = WindowText(hwnd);
    WinDrawText(hps, -1, text.c_str(), &textRect, TextColor(hwnd), 0, DT_LEFT | DT_VCENTER | DT_MNEMONIC);
    if (WinQueryFocus(HWND_DESKTOP) == hwnd) DrawFrame(hps, textRect, SYSCLR_BUTTONDARK);
}

}  // namespace

void PaintButton(HWND hwnd, const ButtonState& state) {
    HPS hps = WinBeginPaint(hwnd, NULLHANDLE, nullptr);
    if (hps == NULLHANDLE) return;
    const ULONG style = WinQueryWindowULong(hwnd, QWL_STYLE);
    if ((style & BS_PRIMARYSTYLES) == BS_PUSHBUTTON) {
        PaintPush(hps, hwnd, state, style);
    } else {
        PaintCheck(hps, hwnd, state);
    }
    WinEndPaint(hps);
}

}  // namespace platform::controls
