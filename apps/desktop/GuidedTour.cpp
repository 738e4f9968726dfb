/*
 * Plays a fixed series of pointer and key input into the simulated desktop and records a picture
 * or a note after the steps. Each step moves the pointer or presses keys, then lets the virtual
 * clock run through Settle so that the programs react before the picture is taken. Window handles
 * are looked up afresh when a step needs them, because the bar comes and goes. The steps build on
 * each other: a button can only be found while the bar is shown, so ShowBar runs before the steps
 * that use one.
 */
#include "GuidedTour.h"

#include <array>
#include <cstring>

#include "SettingsNotebookDriver.h"
#include "platform/sim.h"
#include "platform/win.h"
#include "platform/win_dialogs.h"
#include "platform/win_input.h"
#include "platform/win_listbox.h"
#include "platform/win_notebook.h"
#include "platform/win_system.h"
#include "platform/wps.h"
#include "platform/wps_desktop.h"
#include "resources/dialog.h"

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

constexpr UCHAR kScanEnter = 0x1C;

constexpr ULONG kButton1 = 1;
constexpr ULONG kButton2 = 2;

// What the tour drops on the Text page's sample: a colour of the colour palette, and "12.Courier" of the
// font palette.
constexpr ULONG kDroppedColor = 2;
constexpr ULONG kDroppedFont = 12;
// How far the pointer moves from a palette item before the drag begins.
constexpr LONG kDragStart = 10;

bool HasClass(HWND hwnd, const char* className) {
    std::array<char, 64> name{};
    WinQueryClassName(hwnd, static_cast<LONG>(name.size()), name.data());
    return std::strcmp(name.data(), className) == 0;
}

// The window's own size gives a point relative to its lower left corner, which is then mapped to
// the screen. A window of 120 by 24 gives (60, 12) before the mapping. The position in swp is left
// out because it is relative to the parent.
POINTL CentreOf(HWND hwnd) {
    SWP swp{};
    WinQueryWindowPos(hwnd, &swp);
    POINTL centre{swp.cx / 2, swp.cy / 2};
    WinMapWindowPoints(hwnd, HWND_DESKTOP, &centre, 1);
    return centre;
}

// Presses and releases one key. Modifiers pressed beforehand stay down, which CycleWithHotKeys
// relies on.
void Tap(UCHAR scanCode, USHORT virtualKey, USHORT character = 0) {
    platform::sim::PressKey(scanCode, virtualKey, character);
    platform::sim::ReleaseKey(scanCode, virtualKey, character);
}

}  // namespace

// The screen size is read once, here, so it must be set before the tour is constructed.
GuidedTour::GuidedTour(platform::present::TourRecorder& recorder)
    : recorder_(recorder),
      cx_(WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN)),
      cy_(WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN)) {}

void GuidedTour::Run() {
    Settle(kShortPauseMs);
    recorder_.Frame("The desktop: five programs, the Window List and the Dravlen object");
    ShowBar();
    // Without a bar the later steps have nothing to act on, so the tour ends here with a note in
    // the transcript.
    if (ShownBar() == NULLHANDLE) {
        recorder_.Note(
            "The bar did not appear: the Dravlen object is not open, so there are no buttons to show.");
        LeaveBar();
        return;
    }
    if (HWND button = TaskButton(0)) RestOnButton(button);
    if (HWND button = TaskButton(1)) ClickButton(button);
    // The bar is called up again after the click, since TaskButton finds nothing while it is
    // hidden.
    ShowBar();
    if (HWND button = TaskButton(0)) OpenWindowActions(button);
    CycleWithHotKeys();
    ShowBar();
    LeaveBar();
    ChangeSettings();
}

// Advances in whole steps, so the time is rounded up: 100 ms takes five steps of 20, while 30 ms
// would take two and pass 40. Messages are handled after each step, so a timer's work is done
// before the clock moves on. With 0 only the waiting messages are handled.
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
    // The stop at the centre takes the pointer off the edge, so that the next move arrives there
    // anew. Presentation Manager counts y upward from the bottom, so y = 0 is the bottom edge; on
    // a 1024x768 screen the pointer goes from (512, 384) to (512, 0).
    MoveTo(POINTL{cx_ / 2, cy_ / 2});
    MoveTo(POINTL{cx_ / 2, 0});
    recorder_.Frame(ShownBar() != NULLHANDLE
                        ? "The pointer touches the bottom edge of the screen: the bar appears"
                        : "The pointer touches the bottom edge of the screen");
}

void GuidedTour::RestOnButton(HWND button) {
    MoveTo(CentreOf(button));
    // MoveTo has already let 100 ms pass, so the pointer rests for 900 ms before the picture.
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
    // The menu is closed before the tour goes on, so that it does not take the keys of the next
    // step.
    Tap(kScanEsc, VK_ESC);
    Settle(kPastDoubleClickMs);
    recorder_.Note("Esc closes the menu.");
}

void GuidedTour::CycleWithHotKeys() {
    // Ctrl and Alt stay down across both taps, because letting go of them is what makes the
    // switch. Releasing them between the taps would end the cycle after its first step.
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

void GuidedTour::ChangeSettings() {
    ShowBar();
    // The caption counts on this point hitting the bar and not a task button. On a screen 1024
    // wide it is (768, 10), just above the bottom edge.
    MoveTo(POINTL{cx_ * 3 / 4, 10});
    platform::sim::Click(kButton2);
    Settle(kShortPauseMs);
    recorder_.Frame("Mouse button 2 on the bar itself opens the bar's menu, \"Dravlen settings\" selected");
    Tap(kScanEnter, VK_NEWLINE, '\r');
    Settle(kShortPauseMs);
    const HWND dialog = FindSettingsDialog();
    if (dialog == NULLHANDLE) {
        recorder_.Note("The settings notebook did not open.");
        return;
    }
    recorder_.Frame("Enter opens the settings notebook at its Location page");
    ClickOn(WinWindowFromID(TurnTo(dialog, IDD_LOCATION_PAGE), IDC_LOCATION_LEFT));
    recorder_.Frame("A click on the left edge of the screen picture: the bar is to come from there");
    // TurnTo gives the page's window, in which the control is found by its ID. Both drags use this
    // one handle, so the Text page has to stay in front until they are done.
    const HWND sample = WinWindowFromID(TurnTo(dialog, IDD_TEXT_PAGE), IDC_SAMPLE);
    DragOnto(platform::wps::OpenColorPalette(), kDroppedColor, sample);
    DragOnto(platform::wps::OpenFontPalette(), kDroppedFont, sample);
    recorder_.Frame("A colour and a font dragged from the system palettes onto the flyover's sample");
    platform::wps::ClosePalettes();
    const HWND ignorePage = TurnTo(dialog, IDD_IGNORE_PAGE);
    // Item 0 is selected by a message instead of a click, and the button clicked next acts on that
    // selection.
    WinSendMsg(WinWindowFromID(ignorePage, IDC_WINDOW_LIST), LM_SELECTITEM, MPFROMLONG(0), MPFROMLONG(TRUE));
    Settle(kShortPauseMs);
    ClickOn(WinWindowFromID(ignorePage, IDC_TO_IGNORE_LIST));
    recorder_.Frame("The Ignore page: the first program of the Window List moved to the ignore list");
    ClickOn(WinWindowFromID(ignorePage, DID_OK));
    MoveTo(POINTL{cx_ / 2, cy_ / 2});
    // The bar's new place is the left edge, so the pointer goes to x = 0 at half height instead of
    // using ShowBar, which goes to the bottom.
    MoveTo(POINTL{0, cy_ / 2});
    recorder_.Frame("After Ok the bar comes from the left edge, without the ignored program");
    if (HWND button = TaskButton(0)) RestOnButton(button);
    LeaveBar();
}

void GuidedTour::ClickOn(HWND control) {
    MoveTo(CentreOf(control));
    platform::sim::Click(kButton1);
    Settle(kPastDoubleClickMs);
}

void GuidedTour::DragOnto(HWND palette, ULONG item, HWND target) {
    POINTL from{};
    // An item that the palette cannot locate is skipped before any button is pressed, so no drag
    // is left half done.
    if (!platform::wps::PaletteItemCenter(palette, item, &from)) return;
    MoveTo(from);
    platform::sim::PressButton(kButton1);
    Settle(kShortPauseMs);
    // The short move with the button held starts the drag: from (100, 200) it goes to (110, 210).
    // Only then does the pointer go to the target, where the release drops the item.
    MoveTo(POINTL{from.x + kDragStart, from.y + kDragStart});
    MoveTo(CentreOf(target));
    platform::sim::ReleaseButton(kButton1);
    Settle(kShortPauseMs);
}

void GuidedTour::LeaveBar() {
    MoveTo(POINTL{cx_ / 2, cy_ / 2});
    Settle(kShortPauseMs);
    recorder_.Frame("The pointer moves onto a window: the bar hides, a thin line marks its edge");
}

HWND GuidedTour::ShownBar() const {
    HWND bar = NULLHANDLE;
    HENUM windows = WinBeginEnumWindows(HWND_DESKTOP);
    // The loop runs to the end of the list instead of returning at a match, so that the
    // enumeration is always ended below. Should several windows match, the last one counts.
    while (HWND hwnd = WinGetNextWindow(windows)) {
        if (HasClass(hwnd, kBarClass) && WinIsWindowVisible(hwnd)) bar = hwnd;
    }
    WinEndEnumWindows(windows);
    return bar;
}

// Task buttons are children of the bar whose window IDs are their indexes from 0. An index beyond
// the last button gives a null handle, and Run then leaves that step out.
HWND GuidedTour::TaskButton(ULONG index) const {
    const HWND bar = ShownBar();
    return bar == NULLHANDLE ? NULLHANDLE : WinWindowFromID(bar, index);
}

}  // namespace host
