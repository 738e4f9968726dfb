#include "controls/settings/SettingsPainting.h"

#include <algorithm>

namespace platform::controls {

RECTL ClientRect(HWND hwnd) {
    RECTL rc{};
    WinQueryWindowRect(hwnd, &rc);
    return rc;
}

RECTL Shrink(RECTL rc, LONG by) {
    return RECTL{rc.xLeft + by, rc.yBottom + by, rc.xRight - by, rc.yTop - by};
}

bool InRect(const RECTL& rc, LONG x, LONG y) {
    return x >= rc.xLeft && x < rc.xRight && y >= rc.yBottom && y < rc.yTop;
}

RECTL MakeRect(LONG x, LONG y, LONG cx, LONG cy) {
    return RECTL{x, y, x + cx, y + cy};
}

static void FillLine(HPS hps, LONG x1, LONG y1, LONG x2, LONG y2, LONG color) {
    RECTL line{x1, y1, x2, y2};
    WinFillRect(hps, &line, color);
}

void Draw3DEdges(HPS hps, const RECTL& rc, bool raised) {
    const LONG light = raised ? SYSCLR_BUTTONLIGHT : SYSCLR_BUTTONDARK;
    const LONG dark = raised ? SYSCLR_BUTTONDARK : SYSCLR_BUTTONLIGHT;
    FillLine(hps, rc.xLeft, rc.yTop - 1, rc.xRight, rc.yTop, light);
    FillLine(hps, rc.xLeft, rc.yBottom, rc.xLeft + 1, rc.yTop, light);
    FillLine(hps, rc.xLeft, rc.yBottom, rc.xRight, rc.yBottom + 1, dark);
    FillLine(hps, rc.xRight - 1, rc.yBottom, rc.xRight, rc.yTop, dark);
}

void DrawOutline(HPS hps, const RECTL& rc, LONG color) {
    FillLine(hps, rc.xLeft, rc.yTop - 1, rc.xRight, rc.yTop, color);
    FillLine(hps, rc.xLeft, rc.yBottom, rc.xLeft + 1, rc.yTop, color);
    FillLine(hps, rc.xLeft, rc.yBottom, rc.xRight, rc.yBottom + 1, color);
    FillLine(hps, rc.xRight - 1, rc.yBottom, rc.xRight, rc.yTop, color);
}

// The triangle is drawn as lines one pixel apart that shrink towards the tip.
static void DrawTriangle(HPS hps, const RECTL& rc, ArrowDirection direction) {
    const LONG cx = (rc.xLeft + rc.xRight) / 2;
    const LONG cy = (rc.yBottom + rc.yTop) / 2;
    const LONG half = std::max<LONG>(1, std::min(rc.xRight - rc.xLeft, rc.yTop - rc.yBottom) / 4);
    for (LONG i = 0; i < half; ++i) {
        const LONG reach = half - i;
        switch (direction) {
            case ArrowDirection::Up:
                FillLine(hps, cx - reach, cy - half / 2 + i, cx + reach, cy - half / 2 + i + 1, CLR_BLACK);
                break;
            case ArrowDirection::Down:
                FillLine(hps, cx - reach, cy + half / 2 - i, cx + reach, cy + half / 2 - i + 1, CLR_BLACK);
                break;
            case ArrowDirection::Right:
                FillLine(hps, cx - half / 2 + i, cy - reach, cx - half / 2 + i + 1, cy + reach, CLR_BLACK);
                break;
            case ArrowDirection::Left:
                FillLine(hps, cx + half / 2 - i, cy - reach, cx + half / 2 - i + 1, cy + reach, CLR_BLACK);
                break;
        }
    }
}

void DrawArrowButton(HPS hps, const RECTL& rc, ArrowDirection direction, bool pressed) {
    WinFillRect(hps, &rc, SYSCLR_BUTTONMIDDLE);
    Draw3DEdges(hps, rc, !pressed);
    DrawTriangle(hps, rc, direction);
}

void DrawFocusFrame(HPS hps, const RECTL& rc) {
    DrawOutline(hps, Shrink(rc, 1), SYSCLR_HILITEBACKGROUND);
}

LONG ControlTextColor(HWND hwnd) {
    return WinIsWindowEnabled(hwnd) ? SYSCLR_WINDOWTEXT : SYSCLR_MENUDISABLEDTEXT;
}

LONG LineHeight(HWND hwnd) {
    HPS hps = WinGetPS(hwnd);
    FONTMETRICS metrics{};
    GpiQueryFontMetrics(hps, sizeof metrics, &metrics);
    WinReleasePS(hps);
    return std::max<LONG>(metrics.lMaxBaselineExt, 1);
}

LONG TextWidth(HWND hwnd, const std::string& text) {
    HPS hps = WinGetPS(hwnd);
    const LONG width = TextWidthIn(hps, text);
    WinReleasePS(hps);
    return width;
}

LONG TextWidthIn(HPS hps, const std::string& text) {
    POINTL box[TXTBOX_COUNT]{};
    GpiQueryTextBox(hps, static_cast<LONG>(text.size()), text.c_str(), TXTBOX_COUNT, box);
    return box[TXTBOX_CONCAT].x;
}

POINTL PointerPos(MPARAM mp1) {
    return POINTL{static_cast<SHORT>(SHORT1FROMMP(mp1)), static_cast<SHORT>(SHORT2FROMMP(mp1))};
}

MRESULT NotifyOwner(HWND hwnd, USHORT code, MPARAM mp2) {
    const USHORT id = WinQueryWindowUShort(hwnd, QWS_ID);
    return WinSendMsg(WinQueryWindow(hwnd, QW_OWNER), WM_CONTROL, MPFROM2SHORT(id, code), mp2);
}

MRESULT PassKeyToOwner(HWND hwnd, MPARAM mp1, MPARAM mp2) {
    return WinSendMsg(WinQueryWindow(hwnd, QW_OWNER), WM_CHAR, mp1, mp2);
}

bool HasFocus(HWND hwnd) {
    return WinQueryFocus(HWND_DESKTOP) == hwnd;
}

}  // namespace platform::controls
