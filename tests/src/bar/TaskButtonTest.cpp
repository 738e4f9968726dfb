// The task buttons on the real bar with real frames, driven through the platform's input stream: what the bar
// window receives for clicks, drags, double clicks and chords, the popup menu's item states and commands, and
// buttons whose task window has gone.
#include <vector>

#include "BarTest.h"
#include "SequenceCheck.h"
#include "TestFrames.h"
#include "bar/BarMessages.h"
#include "platform/sim.h"
#include "platform/win_controls.h"
#include "platform/win_menus.h"
#include "tasks/IgnoreList.h"
#include "tasks/TaskList.h"

namespace bartest {
namespace {

using testsupport::Expected;
using testsupport::ExpectSequence;
using testsupport::kMp1;
using testsupport::kMp2;
using testsupport::LoggedMessage;

// Each test puts frames on the desktop, has the bar build its buttons from them, and then feeds
// pointer input or sends a command to a button. Frames must exist before ShowBar, which starts
// recording once the bar has been told to show. Settle lets the queued input run its course.
// BarLog then takes what reached the bar window, while TakeSysCommands and the frame's style bits
// tell what reached the task. Both logs are emptied by reading them, so cases that share a bar
// start clean. Loops with clicks also advance the clock, or two cases could pair into one double
// click.
constexpr ULONG kClickSource = 0x00010001;  // CMDSRC_PUSHBUTTON, by pointer
constexpr ULONG kMenuSource = 0x00010002;   // CMDSRC_MENU, by pointer
const std::vector<USHORT> kAllActions = {SC_MINIMIZE, SC_MAXIMIZE, SC_HIDE};

// A switch reaches the bar as a command whose id is simply the button's index. Its source is the
// push button value, which tells it apart from commands passed on from the menu.
Expected SwitchTo(ULONG i) {
    return {WM_COMMAND, kMp1 | kMp2, MPFROMLONG(i), MPFROMLONG(kClickSource)};
}

// Only the first parameter is compared: 1 when the menu opens, 0 when it closes.
Expected MenuState(ULONG open) {
    return {BM_BUTTON_MENU, kMp1, MPFROMLONG(open)};
}

class TaskButtonTest : public BarTest {
  protected:
    // The window goes into the list even when it gets no switch entry. The result is NULLHANDLE in
    // that case, so callers that need the window read windows.back().
    HSWITCH AddFrame(const taskstest::FrameShape& shape, bool withSwitchEntry = true) {
        const HWND hwnd = taskstest::CreateFrame(shape);
        windows.push_back(hwnd);
        if (!withSwitchEntry) return NULLHANDLE;
        SWCNTRL entry{};
        entry.hwnd = hwnd;
        entry.uchVisibility = SWL_VISIBLE;
        entry.fbJump = SWL_JUMPABLE;
        entry.bProgType = PROG_PM;
        return WinAddSwitchEntry(&entry);
    }
    // The zeros for position and size have no effect, because the state flags passed in ask for
    // neither a move nor a resize. A state of 0 leaves the frame as it was created.
    HWND AddFrameWithActions(const std::vector<USHORT>& items, ULONG state = 0) {
        taskstest::FrameShape shape;
        shape.text = "Task";
        shape.sysMenu = true;
        shape.validMenuItems = items;
        AddFrame(shape);
        if (state) WinSetWindowPos(windows.back(), HWND_TOP, 0, 0, 0, 0, state);
        return windows.back();
    }
    // The log is emptied after recording begins, so the messages checked later are those caused by
    // the test's own input.
    void ShowBar() {
        MakeBar();
        PostToBar(BM_SHOW_HIDE, 1);
        Record(bar->Window());
        log.Clear();
    }
    HWND Button(ULONG i) { return bar->TaskButton(i); }
    HWND Frame(ULONG i) { return bar->Tasks()->Entry(i).hwnd; }
    // The middle is worked out in the button's own coordinates and then mapped to the desktop's,
    // which is what MoveTo expects.
    POINTL Centre(ULONG i) {
        POINTL pt{bar->ButtonWidth() / 2, bar->ButtonHeight() / 2};
        WinMapWindowPoints(Button(i), HWND_DESKTOP, &pt, 1);
        return pt;
    }
    // A point on the bar's own background, beside the buttons.
    POINTL Background() {
        POINTL pt = Centre(0);
        SWP swp{};
        WinQueryWindowPos(bar->Window(), &swp);
        // The scan runs at the height of button 0's centre, from the last column inside the bar
        // towards the left. With x 10 and cx 100 it tries 109 down to 11. The first point that
        // hits the bar itself and not a child window is taken; if there is none, the test is
        // marked as failed.
        for (pt.x = swp.x + swp.cx - 1; pt.x > swp.x; --pt.x) {
            // The window query takes a pointer to the point, so it gets a copy and the loop
            // counter stays untouched.
            POINTL probe = pt;
            if (WinWindowFromPoint(HWND_DESKTOP, &probe, TRUE) == bar->Window()) return pt;
        }
        ADD_FAILURE() << "no background on the bar";
        return pt;
    }
    void MoveTo(POINTL pt) { platform::sim::MovePointer(pt.x, pt.y); }
    bool Hilited(ULONG i) { return LONGFROMMR(WinSendMsg(Button(i), BM_QUERYHILITE, nullptr, nullptr)) != 0; }
    bool Captured(ULONG i) { return WinQueryCapture(HWND_DESKTOP) == Button(i); }
    // The bar window's commands and private messages since the last call.
    std::vector<LoggedMessage> BarLog() {
        std::vector<LoggedMessage> taken = TakeLog();
        // What stays is addressed to the bar window and is either a command or a message from
        // WM_USER upwards. System messages such as painting and mouse moves would make the exact
        // sequences unpredictable.
        std::erase_if(taken, [this](const LoggedMessage& m) {
            return m.hwnd != bar->Window() || (m.msg != WM_COMMAND && m.msg < WM_USER);
        });
        return taken;
    }
    // The bar goes before the windows, so it never sees its tasks disappear one at a time. Tests
    // that loop over cases call this to give the next case an empty switch list and button indexes
    // that start at 0 again.
    void ClearPrograms() {
        DeleteBar();
        for (HWND hwnd : windows) WinDestroyWindow(hwnd);
        windows.clear();
        SWBLOCK block{};
        // The block has room for one entry, but the query returns how many there are in total.
        // Removing the first entry until that number is 0 therefore clears the list whatever its
        // length.
        while (WinQuerySwitchList(hab, &block, sizeof block) > 0)
            WinRemoveSwitchEntry(block.aswentry[0].hswitch);
    }
    // This is a running total, so tests note it beforehand and compare the difference.
    ULONG Alarms() { return platform::sim::AlarmCount(WA_WARNING); }
    ULONG Style(HWND hwnd) { return WinQueryWindowULong(hwnd, QWL_STYLE); }
    // Both mouse buttons pressed on button 0 and released where told, then a click queued behind them.
    void Chord(bool button2Inside, bool button1Inside) {
        MoveTo(Centre(0));
        platform::sim::PressButton(1);
        // The first press is handled before the second button goes down. Everything after that is
        // queued in one go and handled by the last Settle.
        Settle();
        platform::sim::PressButton(2);
        MoveTo(button2Inside ? Centre(0) : Background());
        platform::sim::ReleaseButton(2);
        MoveTo(button1Inside ? Centre(0) : Background());
        platform::sim::ReleaseButton(1);
        // The pointer returns to the button for the last click, so if that click were not dropped
        // it would show up in the bar's log as a switch to button 0.
        MoveTo(Centre(0));
        platform::sim::Click(1);
        Settle();
    }
    HWND OpenMenu(ULONG i) {
        MoveTo(Centre(i));
        platform::sim::Click(2);
        Settle();
        // An open popup menu is the topmost child of the desktop. Any other class on top means
        // that no menu came up, which the caller sees as NULLHANDLE.
        const HWND top = WinQueryWindow(HWND_DESKTOP, QW_TOP);
        char className[8] = "";
        WinQueryClassName(top, sizeof className, className);
        return std::string_view(className) == WC_MENU ? top : NULLHANDLE;
    }
};

// Tracking button 1 on button 1 of two, step by step: where the pointer is, whether the button is drawn
// pressed and holds the capture afterwards. Left of the button means negative window coordinates.
enum Action { kMoveOn, kMoveLeft, kMoveBackground, kPress, kRelease };
// The two flags describe button 1 once the step's input has been handled, not while it is under
// way.
struct TrackStep {
    Action action;
    bool hilited;
    bool captured;
};
struct TrackCase {
    const char* what;
    std::vector<TrackStep> steps;
    bool switches;
};

// The highlight follows the pointer while the capture lasts from press to release. A switch needs
// both the press and the release on the button; what happens in between does not matter.
TEST_F(TaskButtonTest, TrackingButton1) {
    const TrackCase cases[] = {
        {"click inside", {{kMoveOn, false, false}, {kPress, true, true}, {kRelease, false, false}}, true},
        {"released left of the button",
         {{kMoveOn, false, false}, {kPress, true, true}, {kMoveLeft, false, true}, {kRelease, false, false}},
         false},
        {"released on the bar",
         {{kMoveOn, false, false},
          {kPress, true, true},
          {kMoveBackground, false, true},
          {kRelease, false, false}},
         false},
        {"dragged off and back",
         {{kMoveOn, false, false},
          {kPress, true, true},
          {kMoveBackground, false, true},
          {kMoveOn, true, true},
          {kRelease, false, false}},
         true},
        {"pressed on the bar, released on the button",
         {{kMoveBackground, false, false},
          {kPress, false, false},
          {kMoveOn, false, false},
          {kRelease, false, false}},
         false},
    };
    AddPrograms(2);
    ShowBar();
    for (const TrackCase& c : cases) {
        SCOPED_TRACE(c.what);
        for (const TrackStep& s : c.steps) {
            SCOPED_TRACE(&s - c.steps.data());
            switch (s.action) {
                case kMoveOn:
                    MoveTo(Centre(1));
                    break;
                case kMoveLeft:
                    // Button 0 lies to the left of button 1. With buttons 100 wide and side by
                    // side, its centre is at x -50 as seen from button 1, which must count as
                    // outside and not as a large positive number.
                    MoveTo(Centre(0));
                    break;
                case kMoveBackground:
                    MoveTo(Background());
                    break;
                case kPress:
                    platform::sim::PressButton(1);
                    break;
                case kRelease:
                    platform::sim::ReleaseButton(1);
                    break;
            }
            Settle();
            EXPECT_EQ(Hilited(1), s.hilited);
            EXPECT_EQ(Captured(1), s.captured);
        }
        // An empty list is a check too: the bar must then have received no command and no private
        // message.
        std::vector<Expected> expected;
        if (c.switches) expected.push_back(SwitchTo(1));
        EXPECT_TRUE(ExpectSequence(BarLog(), expected, c.what));
        platform::sim::AdvanceClock(1000);  // no double click with the next case
    }
}

// A double click switches with its first click, then minimizes, hides or beeps.
struct DoubleClickCase {
    const char* what;
    std::vector<USHORT> items;
    ULONG style;  // WS_MINIMIZED and WS_VISIBLE afterwards
    bool beeps;
};

// With fewer tasks than slots both arrows are disabled; the pointer moving onto one still reaches the bar,
// which hides the flyover of the button it left.
TEST_F(TaskButtonTest, PointerFromAButtonOntoADisabledArrowHidesTheFlyover) {
    AddPrograms(2);
    ShowBar();
    for (const ULONG arrowId : {ID_ARROW_LOW, ID_ARROW_HIGH}) {
        SCOPED_TRACE(arrowId);
        const HWND arrow = WinWindowFromID(bar->Window(), arrowId);
        ASSERT_FALSE(WinIsWindowEnabled(arrow));
        MoveTo(Centre(0));
        Settle();
        ASSERT_EQ(bar->ShownFlyover(), bar->Flyover(0));
        SWP swp{};
        WinQueryWindowPos(arrow, &swp);
        POINTL onArrow{swp.cx / 2, swp.cy / 2};
        WinMapWindowPoints(arrow, HWND_DESKTOP, &onArrow, 1);
        MoveTo(onArrow);
        Settle();
        EXPECT_EQ(bar->ShownFlyover(), NULLHANDLE);
        EXPECT_FALSE(WinIsWindowVisible(bar->Flyover(0)));
    }
}

// The first frame could also be hidden, yet it ends up minimized, so minimizing comes first and
// hiding is the fallback. The beep is left for a task that allows neither.
TEST_F(TaskButtonTest, DoubleClickMinimizesOrHidesOrBeeps) {
    const DoubleClickCase cases[] = {
        {"minimizable", kAllActions, WS_MINIMIZED | WS_VISIBLE, false},
        {"only hideable", {SC_HIDE}, 0, false},
        {"neither", {}, WS_VISIBLE, true},
    };
    for (const DoubleClickCase& c : cases) {
        SCOPED_TRACE(c.what);
        const HWND frame = AddFrameWithActions(c.items);
        ShowBar();
        const ULONG alarms = Alarms();
        MoveTo(Centre(0));
        platform::sim::Click(1);
        Settle();
        // The clock has not been advanced since the first click, so this one completes a double
        // click. It acts on the frame directly, which is why the log holds one switch and not two.
        platform::sim::Click(1);
        Settle();
        EXPECT_TRUE(ExpectSequence(BarLog(), {SwitchTo(0)}, c.what));
        EXPECT_EQ(Style(frame) & (WS_MINIMIZED | WS_VISIBLE), c.style);
        EXPECT_EQ(Alarms(), alarms + (c.beeps ? 1 : 0));
        DeleteBar();
        ClearPrograms();
        platform::sim::AdvanceClock(1000);
    }
}

// The flags say where each button is let go; both are pressed on the task button in every case.
struct ChordCase {
    const char* what;
    bool button2Inside;
    bool button1Inside;
    bool closes;
};

TEST_F(TaskButtonTest, ChordClosesOnlyWhenBothButtonsAreReleasedInside) {
    const ChordCase cases[] = {
        {"both inside", true, true, true},
        {"button 2 released outside", false, true, false},
        {"button 1 released outside", true, false, false},
    };
    AddPrograms(1);
    ShowBar();
    for (const ChordCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Anything left from setting up or from the case before is thrown away, so the comparison
        // below covers this chord alone.
        TakeSysCommands();
        Chord(c.button2Inside, c.button1Inside);
        std::vector<SysCommand> expected;
        // The close command carries the menu source although no menu was involved, the same as
        // when Close is chosen from the menu.
        if (c.closes) expected.push_back({Frame(0), SC_CLOSE, kMenuSource});
        EXPECT_EQ(TakeSysCommands(), expected);
        EXPECT_FALSE(Hilited(0));
        EXPECT_EQ(WinQueryCapture(HWND_DESKTOP), NULLHANDLE);
        EXPECT_TRUE(ExpectSequence(BarLog(), {}, "no click, no menu: the queued mouse messages are dropped"));
        platform::sim::AdvanceClock(1000);
    }
}

// The menu's item states for what the task allows, and DRAVHOOK paused while it is open.
struct MenuStateCase {
    const char* what;
    bool sysMenu;
    ULONG state;
    bool switchEntry;
    bool notebookOpen;
    // Each id in the test's checked list that is missing here must be enabled, so a case fails on
    // an item too many as well as on one too few.
    std::vector<USHORT> disabled;
};

TEST_F(TaskButtonTest, MenuEnablesWhatTheTaskAllows) {
    const USHORT checked[] = {IDM_MINIMIZE, IDM_MAXIMIZE, IDM_HIDE, IDM_RESTORE, IDM_IGNORE, IDM_SETTINGS};
    const MenuStateCase cases[] = {
        {"no system menu", false, 0, true, false, {IDM_MINIMIZE, IDM_MAXIMIZE, IDM_HIDE, IDM_RESTORE}},
        {"normal frame", true, 0, true, false, {IDM_RESTORE}},
        {"minimized frame", true, SWP_MINIMIZE, true, false, {IDM_MINIMIZE}},
        {"maximized frame, notebook open", true, SWP_MAXIMIZE, true, true, {IDM_MAXIMIZE, IDM_SETTINGS}},
        {"no switch entry", true, 0, false, false, {IDM_RESTORE, IDM_IGNORE}},
    };
    for (const MenuStateCase& c : cases) {
        SCOPED_TRACE(c.what);
        taskstest::FrameShape shape;
        shape.sysMenu = c.sysMenu;
        shape.validMenuItems = kAllActions;
        // A frame without a switch entry is given this client class. The task count asserted below
        // confirms that the bar still makes a button for it.
        if (!c.switchEntry) shape.clientClass = "READMSG";
        AddFrame(shape, c.switchEntry);
        if (c.state) WinSetWindowPos(windows.back(), HWND_TOP, 0, 0, 0, 0, c.state);
        ShowBar();
        ASSERT_EQ(bar->TaskCount(), 1u);
        // The flag is set by hand, so the settings item can be tested without opening a notebook.
        bar->fNotebookOpen = c.notebookOpen;
        const HWND menu = OpenMenu(0);
        ASSERT_NE(menu, NULLHANDLE);
        EXPECT_EQ(WinQueryWindow(menu, QW_OWNER), Button(0));
        for (USHORT id : checked) {
            // The query returns the disabled bit alone, and TRUE makes it look in submenus too.
            // For a minimized frame, IDM_MINIMIZE must come back disabled and IDM_RESTORE enabled.
            const bool disabled = std::find(c.disabled.begin(), c.disabled.end(), id) != c.disabled.end();
            EXPECT_EQ(LONGFROMMR(WinSendMsg(menu, MM_QUERYITEMATTR, MPFROM2SHORT(id, TRUE),
                                            MPFROMLONG(MIA_DISABLED))) == MIA_DISABLED,
                      disabled)
                << id;
        }
        EXPECT_FALSE(hook.fInputHook);
        EXPECT_TRUE(bar->IsMenuOpen());
        // Dismissing the menu has to undo both effects of opening it: the input hook runs again
        // and the bar no longer counts a menu as open. The log must show one notice for each
        // change.
        WinSendMsg(menu, MM_ENDMENUMODE, MPFROMLONG(TRUE), nullptr);
        Settle();
        EXPECT_TRUE(hook.fInputHook);
        EXPECT_FALSE(bar->IsMenuOpen());
        EXPECT_TRUE(ExpectSequence(BarLog(), {MenuState(1), MenuState(0)}, c.what));
        DeleteBar();
        ClearPrograms();
    }
}

// The menu's commands as the menu sends them to the button: the window actions, the switch after "Maximize",
// "Restore" and "Show", and the bar's own commands passed on unchanged.
struct CommandCase {
    USHORT id;
    ULONG stateBefore;
    // Besides the expected messages, this decides whether the frame's style is checked, by the
    // source in the first entry.
    std::vector<Expected> barGets;
    ULONG style;  // WS_MINIMIZED, WS_MAXIMIZED and WS_VISIBLE afterwards, unless passed on
};

TEST_F(TaskButtonTest, MenuCommands) {
    const MPARAM fromMenu = MPFROMLONG(kMenuSource);
    // A command passed on keeps its id and the menu source, so the bar sees it as if the menu had
    // sent it there.
    auto passedOn = [&](USHORT id) {
        return std::vector<Expected>{{WM_COMMAND, kMp1 | kMp2, MPFROMLONG(id), fromMenu}};
    };
    // The ids 999 and 1012 must leave no trace: no message to the bar and a frame that is still
    // visible and in its normal state.
    const CommandCase cases[] = {
        {IDM_MINIMIZE, 0, {}, WS_MINIMIZED | WS_VISIBLE},
        {IDM_MAXIMIZE, 0, {SwitchTo(0)}, WS_MAXIMIZED | WS_VISIBLE},
        {IDM_HIDE, 0, {}, 0},
        {IDM_SHOW, 0, {SwitchTo(0)}, WS_VISIBLE},
        {IDM_RESTORE, SWP_MINIMIZE, {SwitchTo(0)}, WS_VISIBLE},
        {999, 0, {}, WS_VISIBLE},
        {1012, 0, {}, WS_VISIBLE},
        {IDM_SETTINGS, 0, passedOn(IDM_SETTINGS), 0},
        {IDM_SHUTDOWN, 0, passedOn(IDM_SHUTDOWN), 0},
        {IDM_HELP, 0, passedOn(IDM_HELP), 0},
        {IDM_CLOSE_ALL, 0, passedOn(IDM_CLOSE_ALL), 0},
        {IDM_MINIMIZE_ALL, 0, passedOn(IDM_MINIMIZE_ALL), 0},
    };
    for (const CommandCase& c : cases) {
        SCOPED_TRACE(c.id);
        const HWND frame = AddFrameWithActions(kAllActions, c.stateBefore);
        ShowBar();
        // With the notebook taken for open, the settings command only beeps instead of running it modally.
        bar->fNotebookOpen = c.id == IDM_SETTINGS;
        // The command is sent straight to the button, so these cases do not depend on a menu being
        // open or an item being enabled.
        WinSendMsg(Button(0), WM_COMMAND, MPFROMLONG(c.id), fromMenu);
        Settle();
        bar->fNotebookOpen = FALSE;
        EXPECT_TRUE(ExpectSequence(BarLog(), c.barGets, "what the bar gets"));
        // A switch has source 0x00010001 and so differs from the menu's 0x00010002. IDM_MAXIMIZE
        // therefore has its style checked, while for IDM_HELP the 0 in the table is only a filler.
        const bool passed = !c.barGets.empty() && c.barGets[0].mp2 == fromMenu;
        if (!passed) {
            EXPECT_EQ(Style(frame) & (WS_MINIMIZED | WS_MAXIMIZED | WS_VISIBLE), c.style);
        }
        // The commands change the frame's state, so each case needs a new frame and a new bar.
        ClearPrograms();
    }
}

TEST_F(TaskButtonTest, CloseFromTheMenuClosesTheTask) {
    AddPrograms(2);
    ShowBar();
    TakeSysCommands();
    WinSendMsg(Button(1), WM_COMMAND, MPFROMLONG(IDM_CLOSE), MPFROMLONG(kMenuSource));
    Settle();
    const std::vector<SysCommand> expected = {{Frame(1), SC_CLOSE, kMenuSource}};
    EXPECT_EQ(TakeSysCommands(), expected);
    EXPECT_TRUE(ExpectSequence(BarLog(), {}, "nothing for the bar"));
}

TEST_F(TaskButtonTest, IgnoreFromTheMenuRebuildsTheBarWithoutTheTask) {
    AddPrograms(2);
    ShowBar();
    // Both handles are read before the command, because the refresh renumbers the buttons: the
    // task at index 1 is expected at index 0 afterwards.
    const HSWITCH hswitch = bar->Tasks()->Entry(0).hswitch;
    const HWND other = Frame(1);
    WinSendMsg(Button(0), WM_COMMAND, MPFROMLONG(IDM_IGNORE), MPFROMLONG(kMenuSource));
    Settle();
    EXPECT_TRUE(ExpectSequence(BarLog(), {{BM_REFRESH}}, "refresh"));
    EXPECT_TRUE(bar->Ignored()->Contains(hswitch));
    ASSERT_EQ(bar->TaskCount(), 1u);
    EXPECT_EQ(Frame(0), other);
}

// A button whose task window was destroyed after the bar was shown: beeps where a switch or a minimize has
// nothing to act on, otherwise nothing, and no menu.
enum GoneAction { kGoneClick, kGoneDoubleClick, kGoneChord, kGoneMenu };
// The alarm count is the increase during the action, not the running total.
struct GoneCase {
    const char* what;
    GoneAction action;
    ULONG alarms;
    std::vector<Expected> barGets;
};

// The bar is not told to refresh, so the button outlives its task. A click still sends the switch
// and beeps once; a double click adds a second beep for the minimize but no second switch.
TEST_F(TaskButtonTest, AButtonWhoseTaskHasGone) {
    const GoneCase cases[] = {
        {"click", kGoneClick, 1, {SwitchTo(0)}},
        {"double click", kGoneDoubleClick, 2, {SwitchTo(0)}},
        {"chord", kGoneChord, 0, {}},
        {"menu", kGoneMenu, 0, {}},
    };
    WriteProfileLong("ZOrder", 0);
    for (const GoneCase& c : cases) {
        SCOPED_TRACE(c.what);
        AddPrograms(2);
        ShowBar();
        const HWND frame = Frame(0);
        // The frame is taken off the list because ClearPrograms destroys each window still on it.
        std::erase(windows, frame);
        WinDestroyWindow(frame);
        Settle();
        ASSERT_NE(Button(0), NULLHANDLE);
        // Destroying the frame may itself have produced messages, and these are not part of the
        // case.
        log.Clear();
        TakeSysCommands();
        const ULONG alarms = Alarms();
        MoveTo(Centre(0));
        switch (c.action) {
            case kGoneClick:
                platform::sim::Click(1);
                Settle();
                break;
            case kGoneDoubleClick:
                platform::sim::Click(1);
                Settle();
                platform::sim::Click(1);
                Settle();
                break;
            case kGoneChord:
                Chord(true, true);
                break;
            case kGoneMenu:
                EXPECT_EQ(OpenMenu(0), NULLHANDLE);
                // With no menu there is no closing notice to start the hook again, so it must not
                // have been paused.
                EXPECT_TRUE(hook.fInputHook);
                break;
        }
        EXPECT_EQ(Alarms(), alarms + c.alarms);
        EXPECT_TRUE(TakeSysCommands().empty());
        EXPECT_TRUE(ExpectSequence(BarLog(), c.barGets, c.what));
        EXPECT_TRUE(bar->IsShown());
        ClearPrograms();
        platform::sim::AdvanceClock(1000);
    }
}

}  // namespace
}  // namespace bartest
