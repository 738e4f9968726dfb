#include "controls/settings/SettingsPainting.h"

#include <algorithm>

namespace platform::controls {

static void FillLine(HPS hps, LONG x1, LONG y1, LONG x2, LONG y2, LONG color) {
    RECTL line{x1, y1, x2, y2};
    WinFillRect(hps, &line, color);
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
    DrawEdges(hps, rc, !pressed);
    DrawTriangle(hps, rc, direction);
}

void DrawFocusFrame(HPS hps, const RECTL& rc) {
    DrawFrame(hps, Inset(rc, 1), SYSCLR_HILITEBACKGROUND);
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

bool HasFocus(HWND hwnd) {
    return WinQueryFocus(HWND_DESKTOP) == hwnd;
}

}  // namespace platform::controls
