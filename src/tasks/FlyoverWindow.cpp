#include "tasks/FlyoverWindow.h"

#include <cstring>

#include "foundation/GuardedHeap.h"
#include "platform/gpi.h"
#include "tasks/TextSettings.h"

namespace {

constexpr char kClassName[] = "DravlenText";
constexpr ULONG kClassStyle = CS_CLIPSIBLINGS | CS_SAVEBITS | CS_SYNCPAINT;
// The extent of a text is measured in a rectangle larger than any screen.
constexpr LONG kMeasureLimit = 0x7FFF;

}  // namespace

FlyoverWindow::FlyoverWindow(HWND hwndOwner, PCSZ pszTitle, ULONG id)
    : pszText(MemStrDup(pszTitle)), cchText(static_cast<LONG>(std::strlen(pszTitle))) {
    RegisterOnce();
    CreateWindow(HWND_DESKTOP, kClassName, "", 0, 0, 0, 0, 0, hwndOwner, HWND_TOP, id);
    if (textSettings.textFont != nullptr)
        WinSetPresParam(hwnd, PP_FONTNAMESIZE, textSettings.cbTextFont, textSettings.textFont);
    SizeToText();
}

FlyoverWindow::~FlyoverWindow() {
    MemFree(pszText);
}

void FlyoverWindow::RegisterOnce() {
    static const BOOL registered = RegisterClass(kClassName, kClassStyle, 0);
    (void)registered;
}

// Wide enough for the text with an em on top and the border on both sides; high enough for the font's
// baselines with a quarter em to spare.
void FlyoverWindow::SizeToText() {
    FONTMETRICS metrics{};
    RECTL extent{0, 0, kMeasureLimit, kMeasureLimit};
    const HPS hps = WinGetPS(hwnd);
    GpiQueryFontMetrics(hps, sizeof metrics, &metrics);
    WinDrawText(hps, cchText, pszText, &extent, 0, 0, DT_QUERYEXTENT);
    WinReleasePS(hps);
    const LONG cx = metrics.lEmInc + (extent.xRight - extent.xLeft) + 2 * textSettings.cxBorder;
    const LONG cy = metrics.lMaxBaselineExt + metrics.lEmHeight / 4 + 2 * textSettings.cyBorder;
    WinSetWindowPos(hwnd, NULLHANDLE, 0, 0, cx, cy, SWP_SIZE);
}

MRESULT FlyoverWindow::WindowProc(ULONG msg, MPARAM mp1, MPARAM mp2) {
    if (msg == WM_PAINT) return OnPaint();
    return DefaultProc(msg, mp1, mp2);
}

MRESULT FlyoverWindow::OnPaint() {
    const HPS hps = WinBeginPaint(hwnd, NULLHANDLE, nullptr);
    GpiCreateLogColorTable(hps, 0, LCOLF_RGB, 0, 0, nullptr);
    RECTL rect{};
    WinQueryWindowRect(hwnd, &rect);
    WinDrawBorder(hps, &rect, 1, 1, textSettings.clrText, textSettings.clrBackground,
                  DB_STANDARD | DB_INTERIOR);
    WinDrawText(hps, cchText, pszText, &rect, textSettings.clrText, textSettings.clrBackground,
                DT_CENTER | DT_VCENTER);
    WinEndPaint(hps);
    return nullptr;
}
