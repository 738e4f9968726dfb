/*
 * Runs a desktop window filled with a single colour that goes back on top every second. Its
 * settings are read at construction, changed through Apply and written back at destruction.
 * Showing or hiding the window is enough to run or stop the timer, because OnShow reacts to
 * WM_SHOW. The window is created 0 by 0 and has no area until Place sizes it.
 */
#include "tasks/IndicatorWindow.h"

#include "platform/gpi.h"
#include "tasks/IndicatorGeometry.h"
#include "tasks/IndicatorSettings.h"
#include "tasks/Ini.h"

namespace {

constexpr char kClassName[] = "DravlenIndicator";
constexpr ULONG kClassStyle = CS_CLIPSIBLINGS | CS_SIZEREDRAW;
constexpr ULONG kWindowId = 0xFFFF;
constexpr ULONG kTimerId = 1;
constexpr ULONG kTimerPeriodMs = 1000;
constexpr ULONG kPlaceFlags = SWP_MOVE | SWP_SIZE | SWP_ZORDER;

LONG ReadSetting(PCSZ key, LONG fallback) {
    LONG value = 0;
    return IniRead(key, &value, sizeof value) ? value : fallback;
}

void WriteSetting(PCSZ key, LONG value) {
    IniWrite(key, &value, sizeof value);
}

}  // namespace

IndicatorWindow::IndicatorWindow()
    : fIndicator(ReadSetting(kKeyIndicator, kDefaultIndicator)),
      clrIndicator(SaneIndicatorColor(ReadSetting(kKeyIndicatorColor, kDefaultIndicatorColor))),
      IndicatorWidth(SaneIndicatorWidth(ReadSetting(kKeyIndicatorWidth, kDefaultIndicatorWidth))),
      fTimer(FALSE) {
    // The class has to be registered before a window of it can be created; the static in
    // RegisterOnce makes later instances skip this.
    RegisterOnce();
    CreateWindow(HWND_DESKTOP, kClassName, "", 0, 0, 0, 0, 0, NULLHANDLE, HWND_TOP, kWindowId);
    if (fIndicator) WinShowWindow(hwnd, TRUE);
}

IndicatorWindow::~IndicatorWindow() {
    WriteSetting(kKeyIndicator, fIndicator);
    WriteSetting(kKeyIndicatorColor, clrIndicator);
    WriteSetting(kKeyIndicatorWidth, IndicatorWidth);
    if (fTimer) StopTimer();
}

void IndicatorWindow::RegisterOnce() {
    static const BOOL registered = RegisterClass(kClassName, kClassStyle, 0);
    (void)registered;
}

MRESULT IndicatorWindow::WindowProc(ULONG msg, MPARAM mp1, MPARAM mp2) {
    switch (msg) {
        case WM_SHOW:
            return OnShow(mp1, mp2);
        case WM_TIMER:
            return OnTimer(mp1, mp2);
        case WM_PAINT:
            return OnPaint();
        default:
            return DefaultProc(msg, mp1, mp2);
    }
}

// The timer runs exactly while the window is visible.
MRESULT IndicatorWindow::OnShow(MPARAM mp1, MPARAM mp2) {
    const bool visible = SHORT1FROMMP(mp1) != 0;
    // A repeated show leaves the running timer alone, and a failed start keeps fTimer FALSE, so
    // the next show tries again.
    if (visible && !fTimer) fTimer = WinStartTimer(hab, hwnd, kTimerId, kTimerPeriodMs) != 0;
    if (!visible && fTimer) StopTimer();
    return DefaultProc(WM_SHOW, mp1, mp2);
}

// Once a second the indicator goes back on top of whatever covered it.
MRESULT IndicatorWindow::OnTimer(MPARAM mp1, MPARAM mp2) {
    if (SHORT1FROMMP(mp1) == kTimerId) WinSetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_ZORDER);
    return DefaultProc(WM_TIMER, mp1, mp2);
}

MRESULT IndicatorWindow::OnPaint() {
    RECTL update{};
    const HPS hps = WinBeginPaint(hwnd, NULLHANDLE, &update);
    WinFillRect(hps, &update, clrIndicator);
    WinEndPaint(hps);
    return nullptr;
}

void IndicatorWindow::StopTimer() {
    // If the stop fails, fTimer stays TRUE and the next hide tries again.
    fTimer = !WinStopTimer(hab, hwnd, kTimerId);
}

void IndicatorWindow::Apply(BOOL fIndicatorNew, LONG clrIndicatorNew, LONG IndicatorWidthNew) {
    fIndicator = fIndicatorNew;
    clrIndicator = SaneIndicatorColor(clrIndicatorNew);
    IndicatorWidth = SaneIndicatorWidth(IndicatorWidthNew);
    WinShowWindow(hwnd, fIndicator);
    // A window that is already visible would otherwise keep its old colour, as showing it again
    // repaints nothing.
    if (fIndicator) WinInvalidateRect(hwnd, nullptr, FALSE);
}

void IndicatorWindow::Place(ULONG location, LONG cxScreen, LONG cyScreen) {
    // Location 1 with width 3 on a 1024 x 768 screen gives x 0, y 765, cx 1024, cy 3.
    const auto rect = IndicatorGeometry(location, IndicatorWidth, cxScreen, cyScreen);
    if (rect) SetPosition(rect->x, rect->y, rect->cx, rect->cy, kPlaceFlags);
}
