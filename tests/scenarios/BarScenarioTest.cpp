// The bar as a person meets it: a bar thread with a real BarWindow and DRAVHOOK's hooks, the Window List,
// five programs with standard frames, and the pointer and keys driven by injected input. At the bottom edge
// the bar comes up on top with one button per program and the indicator goes; on a button its flyover
// shows; a click switches to that program and the bar stays on top; away from the bar everything goes and
// the indicator is back. The hot keys cycle through the programs; a chord on a button closes its program;
// button 2 opens its window menu. The composed screens are written to the build folder's scenario-output.
#include <gtest/gtest.h>

#include <string>

#include "ScenarioDesktop.h"
#include "bar/CycleWindow.h"
#include "hook/HookShared.h"
#include "platform/win_controls.h"
#include "platform/win_menus.h"
#include "resources/dialog.h"
#include "tasks/IndicatorWindow.h"
#include "tasks/TaskList.h"

namespace scenario {
namespace {

class BarScenario : public ScenarioDesktop {
  protected:
    // Shows the bar from the bottom edge and rests the pointer on button i.
    static bool ShowBarAndRestOn(const BarWindow& bar, ULONG i) {
        if (!MoveTo(300, 0, [&] { return bar.IsShown() && WinIsWindowVisible(bar.Window()); })) return false;
        SWP button{};
        WinQueryWindowPos(WinWindowFromID(bar.Window(), i), &button);
        return MoveTo(button.x + button.cx / 2, button.cy / 2);
    }
    static void PressHotKey(UCHAR scan) {
        platform::sim::PressKey(scan);
        platform::sim::ReleaseKey(scan);
    }
    static std::string CycleTitle(const BarWindow& bar) {
        char text[256] = "";
        WinQueryWindowText(WinWindowFromID(bar.Cycle()->Window(), IDC_CYCLE_TITLE), sizeof text, text);
        return text;
    }
    static HPOINTER SlotIcon(const BarWindow& bar, ULONG slot) {
        const HWND hwndSlot = WinWindowFromID(bar.Cycle()->Window(), IDC_CYCLE_SLOT1 + slot);
        return HPOINTER(LONGFROMMR(WinSendMsg(hwndSlot, SM_QUERYHANDLE, nullptr, nullptr)));
    }
    // The slots showing something other than `blank`, what a cycle window not yet used shows in each.
    static ULONG CycleIconsShown(const BarWindow& bar, HPOINTER blank) {
        ULONG shown = 0;
        for (ULONG slot = 0; slot < kCycleSlots; ++slot) shown += SlotIcon(bar, slot) != blank;
        return shown;
    }
    // The program whose frame has this title, or null.
    HWND ProgramTitled(const std::string& title) const {
        for (ULONG i = 0; i < kPrograms; ++i) {
            if (title == kTitles[i]) return frames[i];
        }
        return NULLHANDLE;
    }
};

TEST_F(BarScenario, EdgeButtonClickAndAway) {
    BarThread thread(hmodResources, hwndAgent);
    const BarWindow& bar = thread.Bar();
    const HWND hwndBar = bar.Window();
    const HWND indicator = bar.Indicator()->Window();
    ASSERT_TRUE(MoveTo(300, 400));
    EXPECT_FALSE(WinIsWindowVisible(hwndBar));
    EXPECT_TRUE(WinIsWindowVisible(indicator));

    ASSERT_TRUE(MoveTo(300, 0, [&] { return WinIsWindowVisible(hwndBar); }))
        << "the pointer at the bottom edge shows the bar";
    EXPECT_TRUE(IsTop(hwndBar));
    EXPECT_FALSE(WinIsWindowVisible(indicator));
    HWND buttons[kPrograms]{};
    for (ULONG i = 0; i < kPrograms; ++i) {
        buttons[i] = WinWindowFromID(hwndBar, i);
        EXPECT_TRUE(WinIsWindowVisible(buttons[i])) << i;
    }
    EXPECT_EQ(WinWindowFromID(hwndBar, kPrograms), NULLHANDLE) << "one button per program";

    SWP button{};
    WinQueryWindowPos(buttons[1], &button);
    const HWND flyover = WinWindowFromID(HWND_DESKTOP, 1 | kFlyoverIdBit);
    ASSERT_TRUE(MoveTo(button.x + button.cx / 2, button.cy / 2, [&] { return WinIsWindowVisible(flyover); }))
        << "the button's flyover";
    EXPECT_TRUE(IsTop(flyover));
    EXPECT_TRUE(platform::sim::WriteScreenPng(DRAVLEN_SCENARIO_OUTPUT "/bar-shown.png"));

    const HWND task = bar.Tasks()->Entry(1).hwnd;
    EXPECT_NE(WinQueryActiveWindow(HWND_DESKTOP), task);
    platform::sim::Click(1);
    EXPECT_TRUE(Settle([&] { return WinQueryActiveWindow(HWND_DESKTOP) == task; }))
        << "the click switched to the program";
    EXPECT_TRUE(WinIsWindowVisible(hwndBar));
    EXPECT_EQ(WinQueryWindow(flyover, QW_NEXT), hwndBar) << "the bar stays on top, its flyover above it";

    EXPECT_TRUE(MoveTo(300, 400, [&] { return !WinIsWindowVisible(hwndBar); }))
        << "away from the bar it hides";
    for (HWND hwnd : buttons) EXPECT_FALSE(WinIsWindow(hab, hwnd));
    EXPECT_FALSE(WinIsWindow(hab, flyover));
    EXPECT_TRUE(WinIsWindowVisible(indicator));
}

// The forward hot key with the shift keys held: the cycle window comes up with five icons and the selected
// program's title, each further press moves on, and releasing the shift keys switches to the selection.
TEST_F(BarScenario, HotKeysCycleAndTheReleaseSwitches) {
    BarThread thread(hmodResources, hwndAgent);
    const BarWindow& bar = thread.Bar();
    const HWND cycle = bar.Cycle()->Window();
    ASSERT_TRUE(MoveTo(300, 400));
    const HPOINTER blank = SlotIcon(bar, 0);
    platform::sim::PressKey(kScanCtrl, VK_CTRL);
    platform::sim::PressKey(kScanAlt, VK_ALT);
    PressHotKey(kDefaultHotKeys.scanForward);
    ASSERT_TRUE(Settle([&] { return WinIsWindowVisible(cycle); }))
        << "the first press shows the cycle window";
    EXPECT_TRUE(IsTop(cycle));
    EXPECT_EQ(CycleIconsShown(bar, blank), kCycleSlots);
    const ULONG first = bar.Cycle()->Current();
    EXPECT_NE(ProgramTitled(CycleTitle(bar)), NULLHANDLE) << CycleTitle(bar);

    PressHotKey(kDefaultHotKeys.scanForward);
    ASSERT_TRUE(Settle([&] { return bar.Cycle()->Current() != first; })) << "a further press moves";
    const HWND chosenFrame = ProgramTitled(CycleTitle(bar));
    ASSERT_NE(chosenFrame, NULLHANDLE) << CycleTitle(bar);
    EXPECT_NE(chosenFrame, WinQueryActiveWindow(HWND_DESKTOP))
        << "the selection moved off the active program";
    EXPECT_TRUE(platform::sim::WriteScreenPng(DRAVLEN_SCENARIO_OUTPUT "/cycle-window.png"));

    platform::sim::ReleaseKey(kScanAlt, VK_ALT);
    platform::sim::ReleaseKey(kScanCtrl, VK_CTRL);
    EXPECT_TRUE(Settle([&] { return WinQueryActiveWindow(HWND_DESKTOP) == chosenFrame; }))
        << "releasing the shift keys switched to the selection";
    EXPECT_FALSE(WinIsWindowVisible(cycle));
}

// Both mouse buttons pressed together on a button and released on it close that button's program.
TEST_F(BarScenario, ChordOnAButtonClosesItsProgram) {
    BarThread thread(hmodResources, hwndAgent);
    const BarWindow& bar = thread.Bar();
    ASSERT_TRUE(ShowBarAndRestOn(bar, 2));
    const HWND program = bar.Tasks()->Entry(2).hwnd;
    platform::sim::PressButton(1);
    platform::sim::PressButton(2);
    platform::sim::ReleaseButton(2);
    platform::sim::ReleaseButton(1);
    EXPECT_TRUE(Settle([&] { return !WinIsWindow(hab, program); })) << "the program closed";
    EXPECT_TRUE(Settle([&] { return bar.TaskCount() == kPrograms - 1; })) << "its button went with it";
    EXPECT_EQ(WinWindowFromID(bar.Window(), kPrograms - 1), NULLHANDLE);
}

// Button 2 on a button opens its window menu; while the menu is up DRAVHOOK does not hide the bar, and it
// does again once the menu has ended.
TEST_F(BarScenario, Button2OpensTheWindowMenuAndTheHookWaitsForIt) {
    BarThread thread(hmodResources, hwndAgent);
    const BarWindow& bar = thread.Bar();
    ASSERT_TRUE(ShowBarAndRestOn(bar, 1));
    platform::sim::Click(2);
    ASSERT_TRUE(Settle([&] { return bar.IsMenuOpen(); })) << "the menu is up";
    const HWND menu = WinQueryWindow(HWND_DESKTOP, QW_TOP);
    char className[8] = "";
    WinQueryClassName(menu, sizeof className, className);
    EXPECT_STREQ(className, WC_MENU);
    EXPECT_EQ(WinQueryWindow(menu, QW_OWNER), WinWindowFromID(bar.Window(), 1));
    EXPECT_FALSE(SharedHookState().fInputHook) << "DRAVHOOK paused";
    EXPECT_TRUE(platform::sim::WriteScreenPng(DRAVLEN_SCENARIO_OUTPUT "/task-menu.png"));

    ASSERT_TRUE(MoveTo(300, 400));
    EXPECT_TRUE(WinIsWindowVisible(bar.Window())) << "the paused hook leaves the bar up under the menu";
    platform::sim::PressKey(kScanEsc, VK_ESC);
    platform::sim::ReleaseKey(kScanEsc, VK_ESC);
    ASSERT_TRUE(Settle([&] { return !bar.IsMenuOpen(); })) << "Esc ended the menu";
    EXPECT_TRUE(SharedHookState().fInputHook) << "DRAVHOOK resumed";
    EXPECT_TRUE(MoveTo(320, 420, [&] { return !WinIsWindowVisible(bar.Window()); }))
        << "away from the bar it hides again";
}

}  // namespace
}  // namespace scenario
