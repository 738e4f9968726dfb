#include "controls/ControlPainting.h"

#include "platform/win_presparams.h"

namespace platform::controls {

RECTL WindowRect(HWND hwnd) {
    RECTL rc{0, 0, 0, 0};
    WinQueryWindowRect(hwnd, &rc);
    return rc;
}

std::string WindowText(HWND hwnd) {
    LONG length = WinQueryWindowTextLength(hwnd);
    std::string text(static_cast<size_t>(length) + 1, '\0');
    LONG copied = WinQueryWindowText(hwnd, length + 1, text.data());
    text.resize(static_cast<size_t>(copied));
    return text;
}

RECTL Inset(RECTL rc, LONG by) {
    return RECTL{rc.xLeft + by, rc.yBottom + by, rc.xRight - by, rc.yTop - by};
}

bool Contains(const RECTL& rc, LONG x, LONG y) {
    return x >= rc.xLeft && x < rc.xRight && y >= rc.yBottom && y < rc.yTop;
}

void DrawEdges(HPS hps, const RECTL& rc, bool raised) {
    const LONG light = raised ? SYSCLR_BUTTONLIGHT : SYSCLR_BUTTONDARK;
    const LONG dark = raised ? SYSCLR_BUTTONDARK : SYSCLR_BUTTONLIGHT;
    const RECTL top{rc.xLeft, rc.yTop - 1, rc.xRight, rc.yTop};
    const RECTL left{rc.xLeft, rc.yBottom, rc.xLeft + 1, rc.yTop};
    const RECTL bottom{rc.xLeft, rc.yBottom, rc.xRight, rc.yBottom + 1};
    const RECTL right{rc.xRight - 1, rc.yBottom, rc.xRight, rc.yTop};
    WinFillRect(hps, &top, light);
    WinFillRect(hps, &left, light);
    WinFillRect(hps, &bottom, dark);
    WinFillRect(hps, &right, dark);
}

void DrawFrame(HPS hps, const RECTL& rc, LONG color) {
    WinDrawBorder(hps, &rc, 1, 1, color, 0, DB_PATCOPY);
}

LONG TextColor(HWND hwnd) {
    return WinIsWindowEnabled(hwnd) ? SYSCLR_WINDOWTEXT : SYSCLR_MENUDISABLEDTEXT;
}

namespace {

bool HasColorParam(HWND hwnd, ULONG rgbId, ULONG indexId) {
    LONG color = 0;
    return WinQueryPresParam(hwnd, rgbId, indexId, nullptr, sizeof color, &color, QPF_ID2COLORINDEX) ==
           sizeof color;
}

}  // namespace

LONG PresentationBackground(HWND hwnd, LONG systemColor) {
    return HasColorParam(hwnd, PP_BACKGROUNDCOLOR, PP_BACKGROUNDCOLORINDEX) ? CLR_DEFAULT : systemColor;
}

LONG PresentationTextColor(HWND hwnd) {
    if (!WinIsWindowEnabled(hwnd)) return SYSCLR_MENUDISABLEDTEXT;
    return HasColorParam(hwnd, PP_FOREGROUNDCOLOR, PP_FOREGROUNDCOLORINDEX) ? CLR_DEFAULT : SYSCLR_WINDOWTEXT;
}

POINTL PointFromMp(MPARAM mp1) {
    return POINTL{static_cast<SHORT>(SHORT1FROMMP(mp1)), static_cast<SHORT>(SHORT2FROMMP(mp1))};
}

}  // namespace platform::controls
