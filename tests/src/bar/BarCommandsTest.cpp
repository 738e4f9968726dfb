// The bar's menu (101) with its disabling rules, the commands of the menu, a click on a task button, and
// flyover tracking as the pointer moves over buttons, arrows and the bar's background.
#include "BarTest.h"
#include "SequenceCheck.h"
#include "TestFrames.h"
#include "bar/BarMessages.h"
#include "platform/sim.h"
#include "platform/sim_msgbox.h"
#include "platform/win_controls.h"
#include "platform/win_menus.h"
#include "tasks/TaskList.h"

namespace bartest {
namespace {

using testsupport::Expected;
using testsupport::ExpectSequence;
using testsupport::kMp1;
using testsupport::kMp2;
using testsupport::kPosted;
using testsupport::kWindow;

// One row of the menu table. Closing and minimizing all depend only on whether there are tasks,
// the settings item only on whether the notebook is open.
struct MenuCase {
    ULONG tasks;
    bool notebookOpen;
    bool closeAllDisabled;  // and Minimize all
    bool settingsDisabled;
};

void PrintTo(const MenuCase& c, std::ostream* os) {
    *os << c.tasks << " tasks" << (c.notebookOpen ? ", notebook open" : "");
}

class BarMenu : public BarTest, public ::testing::WithParamInterface<MenuCase> {};

// The query returns the attribute masked with MIA_DISABLED, so it equals that flag exactly when
// the item is disabled. TRUE in mp1 has the menu look for the id in its submenus too.
bool Disabled(HWND hwndMenu, USHORT id) {
    return LONGFROMMR(WinSendMsg(hwndMenu, MM_QUERYITEMATTR, MPFROM2SHORT(id, TRUE),
                                 MPFROMLONG(MIA_DISABLED))) == MIA_DISABLED;
}

TEST_P(BarMenu, DisablesWhatCannotBeDoneAndPausesDravhookUntilItEnds) {
    const MenuCase& c = GetParam();
    AddPrograms(c.tasks);
    BarWindow& b = MakeBar();
    PostToBar(BM_SHOW_HIDE, 1);
    // Setting the flag by hand puts the bar in the notebook-open state without creating a dialog.
    b.fNotebookOpen = c.notebookOpen;
    // Sent rather than posted, so the menu is already up when the call returns and can be found as
    // the topmost child of the desktop.
    EXPECT_EQ(LONGFROMMR(WinSendMsg(b.Window(), WM_CONTEXTMENU, nullptr, nullptr)), ULONG(TRUE));
    const HWND menu = WinQueryWindow(HWND_DESKTOP, QW_TOP);
    char className[8] = "";
    WinQueryClassName(menu, sizeof className, className);
    // The test ends here if the top window is no menu, because the item queries below would
    // otherwise go to a window that doesn't know them.
    ASSERT_STREQ(className, WC_MENU);
    EXPECT_TRUE(WinIsWindowVisible(menu));
    EXPECT_EQ(Disabled(menu, IDM_CLOSE_ALL), c.closeAllDisabled);
    EXPECT_EQ(Disabled(menu, IDM_MINIMIZE_ALL), c.closeAllDisabled);
    EXPECT_EQ(Disabled(menu, IDM_SETTINGS), c.settingsDisabled);
    EXPECT_FALSE(Disabled(menu, IDM_SHUTDOWN));
    EXPECT_TRUE(b.IsMenuOpen());
    EXPECT_FALSE(hook.fInputHook);
    // Ends the menu as a dismissal would. Settle then lets the messages that follow from it run,
    // and only after that must the menu flag be clear and the hook active again.
    WinSendMsg(menu, MM_ENDMENUMODE, MPFROMLONG(TRUE), nullptr);
    Settle();
    EXPECT_FALSE(b.IsMenuOpen());
    EXPECT_TRUE(hook.fInputHook);
}

// All four pairs of no tasks or two tasks with the notebook closed or open, which shows that the
// two rules don't influence each other: two tasks with the notebook open disable the settings item
// alone.
INSTANTIATE_TEST_SUITE_P(Bar, BarMenu,
                         ::testing::Values(MenuCase{0, false, true, false}, MenuCase{2, false, false, false},
                                           MenuCase{2, true, false, true}, MenuCase{0, true, true, true}));

using BarCommands = BarTest;

// Walks the children of the desktop and adds 1 for each window that is both of the menu class and
// owned by `owner`, so menus of other owners don't count. The enumeration handle has to be given
// back at the end.
ULONG MenusOwnedBy(HWND owner) {
    ULONG count = 0;
    const HENUM henum = WinBeginEnumWindows(HWND_DESKTOP);
    for (HWND hwnd = WinGetNextWindow(henum); hwnd != NULLHANDLE; hwnd = WinGetNextWindow(henum)) {
        char className[8] = "";
        WinQueryClassName(hwnd, sizeof className, className);
        count += std::string_view(className) == WC_MENU && WinQueryWindow(hwnd, QW_OWNER) == owner;
    }
    WinEndEnumWindows(henum);
    return count;
}

// A dismissed menu remains as a window, which is why 1 is expected and not 0. If each new menu
// left the one before in place, the three rounds would end with 3.
TEST_F(BarCommands, EachMenuReplacesTheOneBeforeSoMenusDoNotPileUp) {
    BarWindow& b = MakeBar();
    PostToBar(BM_SHOW_HIDE, 1);
    for (int shown = 0; shown < 3; ++shown) {
        WinSendMsg(b.Window(), WM_CONTEXTMENU, nullptr, nullptr);
        WinSendMsg(WinQueryWindow(HWND_DESKTOP, QW_TOP), MM_ENDMENUMODE, MPFROMLONG(TRUE), nullptr);
        Settle();
    }
    EXPECT_EQ(MenusOwnedBy(b.Window()), 1u);
}

TEST_F(BarCommands, ShutdownAndHelpGoToTheAgent) {
    MakeBar();
    PostToBar(BM_SHOW_HIDE, 1);
    PostToBar(WM_COMMAND, IDM_HELP, CMDSRC_MENU);
    PostToBar(WM_COMMAND, IDM_SHUTDOWN, CMDSRC_MENU);
    // The flags select what is compared: for help both parameters count, since mp1 carries the
    // topic, while for the close message only the target and the fact that it was posted do.
    EXPECT_TRUE(ExpectSequence(
        TakeLog(),
        {{BM_HELP, kPosted | kMp1 | kMp2 | kWindow, MPFROMLONG(IDH_DRAVLEN), nullptr, hwndAgent},
         {WM_CLOSE, kPosted | kWindow, nullptr, nullptr, hwndAgent}},
        "help and shutdown are posted to the agent"));
}

TEST_F(BarCommands, AShutdownThatCannotBePostedIsReported) {
    MakeBar();
    PostToBar(BM_SHOW_HIDE, 1);
    // With its window destroyed the agent's handle is no longer valid, so posting to it fails. The
    // message boxes are cleared before the command so that the one found afterwards belongs to it.
    WinDestroyWindow(hwndAgent);
    platform::sim::ClearMessageBoxes();
    PostToBar(WM_COMMAND, IDM_SHUTDOWN, CMDSRC_MENU);
    const auto boxes = platform::sim::MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Error posting close message to WPS object.");
    EXPECT_TRUE(bar->IsShown()) << "the bar keeps running";
}

TEST_F(BarCommands, CloseAllClosesEveryTask) {
    AddPrograms(3);
    MakeBar();
    PostToBar(BM_SHOW_HIDE, 1);
    // Drops what was recorded while the bar was built and shown, so the three commands counted
    // below come from the menu command alone.
    TakeSysCommands();
    PostToBar(WM_COMMAND, IDM_CLOSE_ALL, CMDSRC_MENU);
    std::vector<SysCommand> closed = TakeSysCommands();
    EXPECT_EQ(closed.size(), 3u);
    for (const auto& c : closed) EXPECT_EQ(c.mp1, SC_CLOSE);
}

TEST_F(BarCommands, AClickSwitchesToTheTaskAndKeepsTheBarAndItsFlyoverOnTop) {
    AddPrograms(3);
    BarWindow& b = MakeBar();
    PostToBar(BM_SHOW_HIDE, 1);
    // Brings up the flyover of task 2 first. Activating a frame normally raises it above other
    // windows, so the order checked below, flyover, then bar, shows that both were put back on
    // top.
    WinSendMsg(b.Window(), WM_CONTROLPOINTER, MPFROMLONG(2), nullptr);
    PostToBar(WM_COMMAND, 2, CMDSRC_PUSHBUTTON);
    EXPECT_EQ(WinQueryActiveWindow(HWND_DESKTOP), b.Tasks()->Entry(2).hwnd);
    EXPECT_EQ(WinQueryWindow(HWND_DESKTOP, QW_TOP), b.Flyover(2));
    EXPECT_EQ(WinQueryWindow(b.Flyover(2), QW_NEXT), b.Window());
    EXPECT_TRUE(b.IsShown());
    EXPECT_TRUE(hook.fInputHook);
}

// The program disappears after the bar has built its buttons, so button 0 still stands for it when
// it is clicked. "Gone" is added first and ZOrder is 0, which makes it task 0.
TEST_F(BarCommands, AClickOnAGoneTaskBeepsAndRaisesTheBar) {
    const HSWITCH gone = AddProgram("Gone");
    AddPrograms(1);
    WriteProfileLong("ZOrder", 0);
    BarWindow& b = MakeBar();
    PostToBar(BM_SHOW_HIDE, 1);
    const HWND frame = ProgramFrame(gone);
    // Taken out of the fixture's list before it is destroyed, so that list keeps no handle of a
    // dead window.
    std::erase(windows, frame);
    WinDestroyWindow(frame);
    // The count runs on through the program, so only its difference across the click is
    // meaningful.
    const ULONG alarms = platform::sim::AlarmCount(WA_WARNING);
    PostToBar(WM_COMMAND, 0, CMDSRC_PUSHBUTTON);
    EXPECT_EQ(platform::sim::AlarmCount(WA_WARNING), alarms + 1);
    EXPECT_EQ(WinQueryWindow(HWND_DESKTOP, QW_TOP), b.Window());
}

// Flyover tracking, step by step: the pointer over a button shows that task's flyover (hiding the one
// before), over an arrow hides it, over the bar's background hides it and forgets the button.
struct PointerStep {
    ULONG msg;
    ULONG id;           // WM_CONTROLPOINTER: the button's id
    // Follows the pointer even where there is nothing to show: an arrow's id or a button past the
    // last task is remembered while no flyover is visible.
    ULONG iFlyover;     // afterwards
    LONG shownFlyover;  // the task whose flyover is visible, or -1
};

TEST_F(BarTest, FlyoversFollowThePointer) {
    AddPrograms(3);
    BarWindow& b = MakeBar();
    PostToBar(BM_SHOW_HIDE, 1);
    const PointerStep steps[] = {
        {WM_CONTROLPOINTER, 0, 0, 0},      {WM_CONTROLPOINTER, 0, 0, 0},
        {WM_CONTROLPOINTER, 1, 1, 1},      {WM_CONTROLPOINTER, ID_ARROW_HIGH, ID_ARROW_HIGH, -1},
        {WM_CONTROLPOINTER, 2, 2, 2},      {WM_MOUSEMOVE, 0, kNoFlyover, -1},
        {WM_MOUSEMOVE, 0, kNoFlyover, -1}, {WM_CONTROLPOINTER, 7, 7, -1},  // a button past the snapshot
        {WM_CONTROLPOINTER, 1, 1, 1},
    };
    for (const PointerStep& s : steps) {
        SCOPED_TRACE(&s - steps);
        WinSendMsg(b.Window(), s.msg, MPFROMLONG(s.id), nullptr);
        EXPECT_EQ(b.FlyoverIndex(), s.iFlyover);
        // Checks all three flyovers at each step, so one left over from the step before is noticed
        // as well as one that is missing.
        for (ULONG i = 0; i < 3; ++i)
            EXPECT_EQ(WinIsWindowVisible(b.Flyover(i)) != 0, LONG(i) == s.shownFlyover) << i;
        EXPECT_EQ(b.ShownFlyover(), s.shownFlyover < 0 ? NULLHANDLE : b.Flyover(s.shownFlyover));
    }
    // The last step left flyover 1 visible, so its window must now stand at the position computed
    // for it.
    const SWP& place = b.FlyoverPositions()[1];
    SWP swp{};
    WinQueryWindowPos(b.Flyover(1), &swp);
    EXPECT_EQ(swp.x, place.x);
    EXPECT_EQ(swp.y, place.y);
}

TEST_F(BarTest, FlyoversStayWhileAMenuIsOpen) {
    AddPrograms(2);
    BarWindow& b = MakeBar();
    PostToBar(BM_SHOW_HIDE, 1);
    WinSendMsg(b.Window(), WM_CONTROLPOINTER, MPFROMLONG(0), nullptr);
    WinSendMsg(b.Window(), BM_BUTTON_MENU, MPFROMLONG(1), nullptr);
    // Without the open menu this message would move the index to 1 and the next would reset it to
    // kNoFlyover. Both must leave flyover 0 as it was.
    WinSendMsg(b.Window(), WM_CONTROLPOINTER, MPFROMLONG(1), nullptr);
    WinSendMsg(b.Window(), WM_MOUSEMOVE, nullptr, nullptr);
    EXPECT_EQ(b.FlyoverIndex(), 0u);
    EXPECT_TRUE(WinIsWindowVisible(b.Flyover(0)));
}

}  // namespace
}  // namespace bartest
