// The window actions on tasks: switching, closing, minimizing or hiding, and what applies when.
#include <gtest/gtest.h>

#include <memory>

#include "TaskListTest.h"
#include "platform/sim.h"
#include "platform/win_controls.h"

namespace taskstest {
namespace {

using namespace testsupport;
using TaskListPtr = std::unique_ptr<TaskList, TaskListDeleter>;

// What closing a task posts to its frame: the system menu's Close, chosen by the pointer.
Expected CloseBySystemMenu(HWND frame) {
    return {WM_SYSCOMMAND, kPosted | kWindow | kMp1 | kMp2, MPFROMSHORT(SC_CLOSE),
            MPFROM2SHORT(CMDSRC_MENU, TRUE), frame};
}

// Tests that loop over cases build a new window and a new list in each pass, and destroy the
// window at the end so that ListOf finds a single task again.
class TaskActionsTest : public TaskListTest {
  protected:
    ULONG Style(HWND hwnd) { return WinQueryWindowULong(hwnd, QWL_STYLE); }
    // A Z-order list with the one given window.
    TaskListPtr ListOf(HWND hwnd) {
        TaskListPtr list(new TaskList(TRUE, TRUE, TRUE));
        // Later calls use index 0, so the one task must be the given window. A failure is reported
        // without stopping, as the fatal macros need a void function.
        EXPECT_EQ(list->Count(), 1u);
        EXPECT_EQ(list->Entry(0).hwnd, hwnd);
        return list;
    }
    HWND Gcp() {
        FrameShape shape;
        // This client class is what makes the frame a task although it has no switch entry.
        shape.clientClass = "READMSG";
        return Frame(shape);
    }
};

TEST_F(TaskActionsTest, QueryTaskActionsByMenuAndState) {
    const std::vector<USHORT> all = {SC_MINIMIZE, SC_MAXIMIZE, SC_HIDE};
    struct Case {
        const char* what;
        bool isFrame;
        bool sysMenu;
        std::vector<USHORT> items;
        ULONG state;  // SWP_MINIMIZE, SWP_MAXIMIZE, SWP_HIDE or 0
        ULONG expected;
    };
    // Minimize, maximize and hide need a valid item in the system menu, and are left out when the
    // window is already in that state. Restore depends on the state alone: a minimized frame
    // without a system menu still gets TA_RESTORE. A window that is not a frame is offered hide at
    // most, and only while visible, whatever its menu says.
    const Case cases[] = {
        {"normal frame", true, true, all, 0, TA_MINIMIZE | TA_MAXIMIZE | TA_HIDE},
        {"minimized frame", true, true, all, SWP_MINIMIZE, TA_MAXIMIZE | TA_HIDE | TA_RESTORE},
        {"minimized, maximize but no hide",
         true,
         true,
         {SC_MAXIMIZE},
         SWP_MINIMIZE,
         TA_MAXIMIZE | TA_RESTORE},
        {"maximized frame", true, true, all, SWP_MAXIMIZE, TA_MINIMIZE | TA_HIDE | TA_RESTORE},
        {"hidden frame", true, true, all, SWP_HIDE, TA_MINIMIZE | TA_MAXIMIZE},
        {"no system menu", true, false, {}, 0, 0},
        {"no system menu, minimized", true, false, {}, SWP_MINIMIZE, TA_RESTORE},
        {"menu with nothing valid", true, true, {}, 0, 0},
        {"visible window that is not a frame", false, true, all, 0, TA_HIDE},
        {"hidden window that is not a frame", false, true, all, SWP_HIDE, 0},
    };
    SetUpContext();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FrameShape shape;
        shape.isFrame = c.isFrame;
        shape.sysMenu = c.sysMenu;
        shape.validMenuItems = c.items;
        const HWND frame = Frame(shape);
        const HSWITCH hswitch = AddEntry(frame, "P");
        TaskListPtr list = ListOf(frame);
        // The state changes after the list was built, so the result must come from the window as
        // it is now, not from the snapshot.
        if (c.state) WinSetWindowPos(frame, HWND_TOP, 0, 0, 0, 0, c.state);
        EXPECT_EQ(list->QueryTaskActions(0), c.expected);
        // The list still holds the entry, but its window handle is now stale: no action may be
        // offered and none started.
        WinRemoveSwitchEntry(hswitch);
        WinDestroyWindow(frame);
        EXPECT_EQ(list->QueryTaskActions(0), 0u) << "vanished";
        EXPECT_FALSE(list->MinimizeTask(0)) << "vanished";
    }
}

TEST_F(TaskActionsTest, MinimizeTaskMinimizesElseHidesElseDoesNothing) {
    SetUpContext();
    struct Case {
        std::vector<USHORT> items;
        BOOL started;
        ULONG styleSet;
        ULONG styleClear;
    };
    // With both items valid, minimizing wins over hiding. With only SC_HIDE the window loses
    // WS_VISIBLE without being minimized. With neither, MinimizeTask returns FALSE and the window
    // stays as it was.
    const Case cases[] = {{{SC_MINIMIZE, SC_HIDE}, TRUE, WS_MINIMIZED, 0},
                          {{SC_HIDE}, TRUE, 0, WS_VISIBLE | WS_MINIMIZED},
                          {{SC_MAXIMIZE}, FALSE, WS_VISIBLE, WS_MINIMIZED}};
    for (const Case& c : cases) {
        FrameShape shape;
        shape.sysMenu = true;
        shape.validMenuItems = c.items;
        const HWND frame = Frame(shape);
        AddEntry(frame, "P");
        TaskListPtr list = ListOf(frame);
        EXPECT_EQ(list->MinimizeTask(0), c.started);
        // Comparing with the mask itself demands every bit in it, and also holds for a case whose
        // mask is 0.
        EXPECT_EQ(Style(frame) & c.styleSet, c.styleSet);
        EXPECT_EQ(Style(frame) & c.styleClear, 0u);
        WinDestroyWindow(frame);
    }
}

TEST_F(TaskActionsTest, SwitchToBringsAMinimizedOrHiddenProgramToTheFront) {
    SetUpContext();
    // The value 0 adds no state: the target is then merely behind the other window.
    for (ULONG state : {ULONG(SWP_MINIMIZE), ULONG(SWP_HIDE), ULONG(0)}) {
        SCOPED_TRACE(state);
        FrameShape shape;
        const HWND target = Frame(shape);
        AddEntry(target, "Target");
        TaskListPtr list = ListOf(target);
        // Created after the list, so ListOf still sees one window. It takes the activation below,
        // so the target can only be active at the end through SwitchTo.
        const HWND other = Frame(shape);
        WinSetWindowPos(target, HWND_BOTTOM, 0, 0, 0, 0, SWP_ZORDER | state);
        WinSetWindowPos(other, HWND_TOP, 0, 0, 0, 0, SWP_ZORDER | SWP_ACTIVATE);
        EXPECT_EQ(list->SwitchTo(0), 0u);
        EXPECT_TRUE(WinIsWindowVisible(target));
        EXPECT_EQ(Style(target) & WS_MINIMIZED, 0u);
        EXPECT_EQ(WinQueryActiveWindow(HWND_DESKTOP), target);
        WinDestroyWindow(target);
        WinDestroyWindow(other);
    }
}

TEST_F(TaskActionsTest, SwitchToAGcpWindowRestoresItWhenMinimizedAndActivatesIt) {
    SetUpContext();
    for (bool minimized : {true, false}) {
        SCOPED_TRACE(minimized);
        const HWND gcp = Gcp();
        // The list entry of such a window has no switch handle, so SwitchTo has to work from the
        // window handle alone.
        TaskListPtr list = ListOf(gcp);
        FrameShape shape;
        const HWND other = Frame(shape);
        WinSetWindowPos(other, HWND_TOP, 0, 0, 0, 0, SWP_ZORDER | SWP_ACTIVATE);
        if (minimized) WinSetWindowPos(gcp, HWND_TOP, 0, 0, 0, 0, SWP_MINIMIZE);
        EXPECT_EQ(list->SwitchTo(0), 0u);
        EXPECT_EQ(Style(gcp) & WS_MINIMIZED, 0u);
        EXPECT_EQ(WinQueryActiveWindow(HWND_DESKTOP), gcp);
        WinDestroyWindow(gcp);
        WinDestroyWindow(other);
    }
}

TEST_F(TaskActionsTest, SwitchToAVanishedWindowSoundsTheWarning) {
    SetUpContext();
    const HWND gcp = Gcp();
    TaskListPtr list = ListOf(gcp);
    WinDestroyWindow(gcp);
    // The simulator's count keeps running, so the test compares the difference and not an absolute
    // number.
    const ULONG alarms = platform::sim::AlarmCount(WA_WARNING);
    EXPECT_EQ(list->SwitchTo(0), 1u);
    EXPECT_EQ(platform::sim::AlarmCount(WA_WARNING), alarms + 1);
}

TEST_F(TaskActionsTest, CloseTaskPostsTheSystemMenusCloseAndNothingToAVanishedWindow) {
    SetUpContext();
    FrameShape shape;
    const HWND frame = Frame(shape);
    AddEntry(frame, "P");
    TaskListPtr list = ListOf(frame);
    list->CloseTask(0);
    platform::sim::RunUntilIdle();
    EXPECT_TRUE(ExpectSequence(log, {CloseBySystemMenu(frame)}, "CloseTask of a frame"));
    // The list is kept while its window goes. CloseTask must notice this when called and post
    // nothing to the stale handle.
    WinDestroyWindow(frame);
    list->CloseTask(0);
    platform::sim::RunUntilIdle();
    EXPECT_TRUE(ExpectSequence(log, {}, "CloseTask of a vanished frame"));
}

// A stale index (a button of an older snapshot, say) is refused like a task whose window has gone.
TEST_F(TaskActionsTest, IndexPastTheCountIsRefusedAsAVanishedTask) {
    FrameShape shape;
    shape.sysMenu = true;
    shape.validMenuItems = {SC_MINIMIZE, SC_HIDE};
    const HWND frame = Frame(shape);
    AddEntry(frame, "P");
    SetUpContext();
    TaskListPtr list = ListOf(frame);
    // 1 equals the count and is the first index refused; the largest ULONG would wrap to 0 if one
    // were added to it.
    for (ULONG i : {1u, 2u, 1000u, 0xFFFFFFFFu}) {
        SCOPED_TRACE(i);
        // An index out of range gives a reference to an empty entry whose title is "", not null,
        // so callers can use the text without a check.
        const TaskEntry& entry = list->Entry(i);
        EXPECT_EQ(entry.hwnd, NULLHANDLE);
        EXPECT_EQ(entry.hswitch, NULLHANDLE);
        EXPECT_EQ(entry.hptrIcon, NULLHANDLE);
        EXPECT_STREQ(entry.pszTitle, "");
        const ULONG alarms = platform::sim::AlarmCount(WA_WARNING);
        EXPECT_EQ(list->SwitchTo(i), 1u);
        EXPECT_EQ(platform::sim::AlarmCount(WA_WARNING), alarms + 1);
        EXPECT_EQ(list->QueryTaskActions(i), 0u);
        EXPECT_FALSE(list->MinimizeTask(i));
        list->CloseTask(i);
        platform::sim::RunUntilIdle();
        EXPECT_TRUE(ExpectSequence(log, {}, "CloseTask past the count"));
    }
    // An index clamped to the last task would have minimized or hidden this frame.
    EXPECT_EQ(Style(frame) & (WS_VISIBLE | WS_MINIMIZED), WS_VISIBLE) << "the real task is left alone";
}

// A display list built earlier acts on the switch list as it is now: admitted entries only, no Golden
// CommPass windows, last entry first.
TEST_F(TaskActionsTest, CloseAllAndMinimizeAllActOnTheCurrentSwitchListLastFirst) {
    FrameShape shape;
    shape.sysMenu = true;
    shape.validMenuItems = {SC_MINIMIZE};
    const HWND first = Frame(shape), second = Frame(shape), ignored = Frame(shape);
    AddEntry(first, "First");
    AddEntry(second, "Second");
    // Its handle is needed below, as the ignore list names a switch entry and not a window.
    const HSWITCH hIgnored = AddEntry(ignored, "Ignored");
    Gcp();
    SetUpContext();
    // Possible only after SetUpContext, which creates the ignore list.
    ignoreList->IgnoreSwitchEntry(hIgnored);
    TaskListPtr display(new TaskList(TRUE, TRUE, TRUE));
    // Not in the display list, which already exists. Its close in the expected sequence proves
    // that the switch list is read again at the time of the call.
    const HWND later = Frame(shape);
    AddEntry(later, "Later");

    display->CloseAll();
    platform::sim::RunUntilIdle();
    // The entries were added as First, Second, Ignored, Later. Taken from the end without the
    // ignored one, this gives later, second, first.
    EXPECT_TRUE(ExpectSequence(
        log, {CloseBySystemMenu(later), CloseBySystemMenu(second), CloseBySystemMenu(first)}, "CloseAll"));
    // The test frames only record the close and stay alive, so the same windows can now be
    // minimized.
    display->MinimizeAll();
    for (HWND hwnd : {first, second, later}) EXPECT_TRUE(Style(hwnd) & WS_MINIMIZED);
    EXPECT_FALSE(Style(ignored) & WS_MINIMIZED);
}

}  // namespace
}  // namespace taskstest
