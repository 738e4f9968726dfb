#include "GuidedTour.h"

#include <array>
#include <cstring>

#include "platform/sim.h"
#include "platform/win.h"
#include "platform/win_input.h"
#include "platform/win_system.h"

namespace host {
namespace {

constexpr char kBarClass[] = "DravlenMain";
// The clock moves in steps no longer than this, so that timers fall due in their order.
constexpr ULONG kClockStepMs = 20;
constexpr ULONG kShortPauseMs = 100;
constexpr ULONG kFlyoverPauseMs = 800;
// Long enough that two clicks never make a double click.
constexpr ULONG kPastDoubleClickMs = 1000;

constexpr UCHAR kScanCtrl = 0x1D;
constexpr UCHAR kScanAlt = 0x38;
constexpr UCHAR kScanEsc = 0x01;
// The default hot keys: Ctrl+Alt with the key of scan code 0x34 ('.', forward).
constexpr UCHAR kScanForward = 0x34;
constexpr USHORT kForwardCharacter = '.';

constexpr ULONG kButton1 = 1;
constexpr ULONG kButton2 = 2;

bool HasClass(HWND hwnd, const char* className) {
    std::array<char, 64> name{};
    WinQueryClassName(hwnd, static_cast<LONG>(name.size()), name.data());
    return std::strcmp(name.data(), className) == 0;
}

POINTL CentreOf(HWND hwnd) {
    SWP swp{};
    WinQueryWindowPos(hwnd, &swp);
    POINTL centre{swp.cx / 2, swp.cy / 2};
    WinMapWindowPoints(hwnd, HWND_DESKTOP, &centre, 1);
    return centre;
}

void Tap(UCHAR scanCode, USHORT virtualKey, USHORT character = 0) {
    platform::sim::PressKey(scanCode, virtualKey, character);
    platform::sim::ReleaseKey(scanCode, virtualKey, character);
}

}  // namespace

GuidedTour::GuidedTour(platform::present::TourRecorder& recorder)
    : recorder_(recorder),
      cx_(WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN)),
      cy_(WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN)) {}

void GuidedTour::Run() {
    Settle(kShortPauseMs);
    recorder_.Frame("The desktop: five programs, the Window List and the Dravlen object");
    ShowBar();
    if (ShownBar() == NULLHANDLE) {
        recorder_.Note(
            "The bar did not appear: the Dravlen object is not open, so there are no buttons to show.");
        LeaveBar();
        return;
    }
    if (HWND button = TaskButton(0)) RestOnButton(button);
    if (HWND button = TaskButton(1)) ClickButton(button);
    ShowBar();
    if (HWND button = TaskButton(0)) OpenWindowActions(button);
    CycleWithHotKeys();
    ShowBar();
    LeaveBar();
}

void GuidedTour::Settle(ULONG ms) {
    for (ULONG passed = 0; passed < ms; passed += kClockStepMs) {
        platform::sim::AdvanceClock(kClockStepMs);
        platform::sim::RunUntilIdle();
    }
    platform::sim::RunUntilIdle();
}

void GuidedTour::MoveTo(POINTL at) {
    platform::sim::MovePointer(at.x, at.y);
    Settle(kShortPauseMs);
}

void GuidedTour::ShowBar() {
    MoveTo(POINTL{cx_ / 2, cy_ / 2});
    MoveTo(POINTL{cx_ / 2, 0});
    recorder_.Frame(ShownBar() != NULLHANDLE
                        ? "The pointer touches the bottom edge of the screen: the bar appears"
                        : "The pointer touches the bottom edge of the screen");
}

void GuidedTour::RestOnButton(HWND button) {
    MoveTo(CentreOf(button));
    Settle(kFlyoverPauseMs);
    recorder_.Frame("The pointer rests on a button: the flyover shows the program's full title");
}

void GuidedTour::ClickButton(HWND button) {
    MoveTo(CentreOf(button));
    platform::sim::Click(kButton1);
    Settle(kPastDoubleClickMs);
    recorder_.Frame("A click on a button switches to its program");
}

void GuidedTour::OpenWindowActions(HWND button) {
    MoveTo(CentreOf(button));
    platform::sim::Click(kButton2);
    Settle(kShortPauseMs);
    recorder_.Frame("Mouse button 2 on a button opens the menu of window actions");
    Tap(kScanEsc, VK_ESC);
    Settle(kPastDoubleClickMs);
    recorder_.Note("Esc closes the menu.");
}

void GuidedTour::CycleWithHotKeys() {
    platform::sim::PressKey(kScanCtrl, VK_CTRL);
    platform::sim::PressKey(kScanAlt, VK_ALT);
    Tap(kScanForward, 0, kForwardCharacter);
    Settle(kShortPauseMs);
    recorder_.Frame("Ctrl+Alt+. shows the cycle window with the next program selected");
    Tap(kScanForward, 0, kForwardCharacter);
    Settle(kShortPauseMs);
    recorder_.Frame("Pressed again, it steps on to the program after that");
    platform::sim::ReleaseKey(kScanAlt, VK_ALT);
    platform::sim::ReleaseKey(kScanCtrl, VK_CTRL);
    Settle(kShortPauseMs);
    recorder_.Frame("Releasing Ctrl and Alt switches to the selected program");
}

void GuidedTour::LeaveBar() {
    MoveTo(POINTL{cx_ / 2, cy_ / 2});
    Settle(kShortPauseMs);
    recorder_.Frame("The pointer moves onto a window: the bar hides, a thin line marks its edge");
}

HWND GuidedTour::ShownBar() const {
    HWND bar = NULLHANDLE;
    HENUM windows = WinBeginEnumWindows(HWND_DESKTOP);
    while (HWND hwnd = WinGetNextWindow(windows)) {
        if (HasClass(hwnd, kBarClass) && WinIsWindowVisible(hwnd)) bar = hwnd;
    }
    WinEndEnumWindows(windows);
    return bar;
}

HWND GuidedTour::TaskButton(ULONG index) const {
    const HWND bar = ShownBar();
    return bar == NULLHANDLE ? NULLHANDLE : WinWindowFromID(bar, index);
}

}  // namespace host
