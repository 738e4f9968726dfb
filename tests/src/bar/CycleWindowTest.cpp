// The cycle window of the hot keys against the real window manager: a real bar, real programs with icons of
// their own, and DRAVLEN's dialog 100 and blank pointer loaded from a module that holds DRAVLEN's resources.
// Steps and ends are sent to the cycle window as the bar window sends them on.
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "BarTest.h"
#include "TestFrames.h"
#include "TextPicture.h"
#include "bar/CycleWindow.h"
#include "platform/dos_module.h"
#include "platform/gpi.h"
#include "platform/gpi_surface.h"
#include "platform/sim.h"
#include "platform/win_controls.h"
#include "platform/win_dialogs.h"
#include "resources/dialog.h"

namespace bartest {
namespace {

constexpr ULONG WM_CYCLE_STEP = WM_USER + 6;
constexpr ULONG WM_CYCLE_END = WM_USER + 7;
constexpr ULONG kForward = 0;
constexpr ULONG kReverse = 1;
constexpr int kBlank = -1;
constexpr char kResourceModule[] = "dravlenresourcemodule";

std::string TaskTitle(ULONG i) {
    return std::string("Task ").append(std::to_string(i));
}

class CycleWindowTest : public BarTest {
  protected:
    void SetUp() override {
        BarTest::SetUp();
        char failed[64] = "";
        ASSERT_EQ(DosLoadModule(failed, sizeof failed, kResourceModule, &hmod), NO_ERROR) << failed;
        MakeBar();
        cycle = new CycleWindow(hmod, bar);
        ASSERT_NE(cycle->Window(), NULLHANDLE);
    }
    void TearDown() override {
        delete cycle;
        BarTest::TearDown();
        for (HPOINTER hptr : icons) WinDestroyPointer(hptr);
        DosFreeModule(hmod);
    }

    // A program with an icon of its own, on top of the others; its task index in Z-order is therefore 0
    // until the next one is added.
    HWND AddTask(const std::string& title) {
        taskstest::FrameShape shape;
        shape.text = title.c_str();
        icons.push_back(WinLoadPointer(HWND_DESKTOP, hmod, IDP_ARROW_UP));
        shape.icon = icons.back();
        const HWND hwnd = taskstest::CreateFrame(shape);
        windows.push_back(hwnd);
        taskstest::AddSwitchEntry(hwnd, title.c_str());
        return hwnd;
    }
    // `count` programs; task i (in Z-order) is tasks[i], titled "Task i".
    void AddTasks(ULONG count) {
        for (ULONG i = count; i-- > 0;) tasks.insert(tasks.begin(), AddTask(TaskTitle(i)));
    }
    // A window that is no task (it has no switch entry) takes the activation.
    void ActivateOutsider() {
        taskstest::FrameShape shape;
        const HWND hwnd = taskstest::CreateFrame(shape);
        windows.push_back(hwnd);
        WinSetActiveWindow(HWND_DESKTOP, hwnd);
    }

    // The tasks from the top of the Z-order down.
    std::vector<HWND> TasksInZOrder() {
        std::vector<HWND> order;
        for (HWND w = WinQueryWindow(HWND_DESKTOP, QW_TOP); w != NULLHANDLE; w = WinQueryWindow(w, QW_NEXT)) {
            if (std::find(tasks.begin(), tasks.end(), w) != tasks.end()) order.push_back(w);
        }
        return order;
    }
    static std::string TitleOf(HWND hwnd) {
        char text[64] = "";
        WinQueryWindowText(hwnd, sizeof text, text);
        return text;
    }

    void Step(ULONG direction) { WinSendMsg(cycle->Window(), WM_CYCLE_STEP, MPFROMLONG(direction), nullptr); }
    void End() { WinSendMsg(cycle->Window(), WM_CYCLE_END, nullptr, nullptr); }

    std::string Title() {
        char text[64] = "";
        WinQueryWindowText(WinWindowFromID(cycle->Window(), IDC_CYCLE_TITLE), sizeof text, text);
        return text;
    }
    HPOINTER SlotIcon(ULONG slot) {
        const HWND hwndSlot = WinWindowFromID(cycle->Window(), IDC_CYCLE_SLOT1 + slot);
        return HPOINTER(LONGFROMMR(WinSendMsg(hwndSlot, SM_QUERYHANDLE, nullptr, nullptr)));
    }
    static bool IsBlank(HPOINTER hptr) {
        cairo_surface_t* image = platform::QueryPointerImage(hptr, false);
        if (image == nullptr) return false;
        cairo_surface_flush(image);
        const auto* pixels = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(image));
        return pixels[16 * cairo_image_surface_get_stride(image) / 4 + 16] == 0xFFCCCCCCu;
    }
    // Which task each slot shows, or kBlank.
    std::vector<int> Slots() {
        std::vector<int> shown;
        for (ULONG slot = 0; slot < kCycleSlots; ++slot) {
            const HPOINTER hptr = SlotIcon(slot);
            int task = kBlank;
            for (size_t i = 0; i < tasks.size(); ++i) {
                if (hptr == icons[icons.size() - 1 - i]) task = static_cast<int>(i);
            }
            EXPECT_TRUE(task != kBlank || IsBlank(hptr)) << "slot " << slot << " shows something else";
            shown.push_back(task);
        }
        return shown;
    }

    HMODULE hmod = NULLHANDLE;
    CycleWindow* cycle = nullptr;
    std::vector<HPOINTER> icons;  // the icon of tasks[i] is icons[size - 1 - i]
    std::vector<HWND> tasks;      // in Z-order
};

// A cycle from no active task: which task each press selects and what the five slots show.
struct CycleCase {
    const char* what;
    ULONG count;
    std::vector<ULONG> presses;
    ULONG selected;
    std::vector<int> slots;
};

const CycleCase kCycles[] = {
    {"one task", 1, {kForward}, 0, {kBlank, kBlank, 0, kBlank, kBlank}},
    {"one task, reverse", 1, {kReverse}, 0, {kBlank, kBlank, 0, kBlank, kBlank}},
    {"two tasks", 2, {kForward}, 0, {kBlank, kBlank, 0, 1, kBlank}},
    {"two tasks, twice", 2, {kForward, kForward}, 1, {kBlank, kBlank, 1, 0, kBlank}},
    {"two tasks, reverse", 2, {kReverse}, 1, {kBlank, kBlank, 1, 0, kBlank}},
    {"three tasks", 3, {kForward}, 0, {kBlank, 2, 0, 1, kBlank}},
    {"four tasks", 4, {kForward}, 0, {kBlank, 3, 0, 1, 2}},
    {"five tasks", 5, {kForward}, 0, {3, 4, 0, 1, 2}},
    {"five tasks, forward round to the start",
     5,
     {kForward, kForward, kForward, kForward, kForward, kForward},
     0,
     {3, 4, 0, 1, 2}},
    {"seven tasks, reverse", 7, {kReverse}, 1, {6, 0, 1, 2, 3}},
    {"seven tasks, reverse past the first", 7, {kReverse, kReverse, kReverse}, 6, {4, 5, 6, 0, 1}},
    {"seven tasks, forward then back", 7, {kForward, kForward, kReverse}, 0, {5, 6, 0, 1, 2}},
    {"mp1 neither 0 nor 1 steps forward", 3, {kForward, 5}, 1, {kBlank, 0, 1, 2, kBlank}},
};

TEST_F(CycleWindowTest, SlotTablesWrapAroundAndLeaveSlotsBlankForSmallCounts) {
    for (const CycleCase& c : kCycles) {
        SCOPED_TRACE(c.what);
        AddTasks(c.count);
        ActivateOutsider();
        for (ULONG press : c.presses) Step(press);
        EXPECT_TRUE(cycle->IsActive());
        EXPECT_EQ(cycle->Current(), c.selected);
        EXPECT_EQ(Title(), TaskTitle(c.selected));
        EXPECT_EQ(Slots(), c.slots);
        End();
        for (HWND hwnd : tasks) WinDestroyWindow(hwnd);
        tasks.clear();
    }
}

// What the middle slot is given at each step: the blank pointer, then the task's icon.
std::vector<HPOINTER>* g_slotHandles = nullptr;
PFNWP g_slotProc = nullptr;

MRESULT RecordSetHandle(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    if (msg == SM_SETHANDLE) g_slotHandles->push_back(HPOINTER(LONGFROMMP(mp1)));
    return g_slotProc(hwnd, msg, mp1, mp2);
}

TEST_F(CycleWindowTest, EachStepErasesASlotWithTheBlankPointerBeforeDrawingTheIcon) {
    AddTasks(2);
    ActivateOutsider();
    std::vector<HPOINTER> handles;
    g_slotHandles = &handles;
    g_slotProc = WinSubclassWindow(WinWindowFromID(cycle->Window(), IDC_CYCLE_SLOT3), RecordSetHandle);
    Step(kForward);
    Step(kForward);
    ASSERT_EQ(handles.size(), 4u);
    EXPECT_TRUE(IsBlank(handles[0]));
    EXPECT_EQ(handles[1], icons[icons.size() - 1]) << "task 0";
    EXPECT_EQ(handles[2], handles[0]);
    EXPECT_EQ(handles[3], icons[icons.size() - 2]) << "task 1";
    End();
}

TEST_F(CycleWindowTest, FirstPressShowsTheWindowCentredOnTopAndTheEndSwitchesAndBlanks) {
    AddTasks(3);
    ActivateOutsider();
    Step(kForward);
    Step(kForward);
    const HWND dialog = cycle->Window();
    EXPECT_TRUE(WinIsWindowVisible(dialog));
    EXPECT_EQ(WinQueryWindow(HWND_DESKTOP, QW_TOP), dialog);
    SWP swp{};
    WinQueryWindowPos(dialog, &swp);
    EXPECT_EQ(swp.x, (WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN) - swp.cx) / 2);
    EXPECT_EQ(swp.y, (WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN) - swp.cy) / 2);

    End();
    Settle();
    EXPECT_FALSE(cycle->IsActive());
    EXPECT_FALSE(WinIsWindowVisible(dialog));
    EXPECT_EQ(WinQueryActiveWindow(HWND_DESKTOP), tasks[1]);
    EXPECT_EQ(Slots(), std::vector<int>(kCycleSlots, kBlank));
}

// The start: the active window's task, or that of its nearest owner that is a task. Activating a window
// may raise it, so the neighbours are read from the Z-order as it then is.
TEST_F(CycleWindowTest, StartsFromTheActiveTaskOrTheTaskOwningTheActiveWindow) {
    AddTasks(4);
    WinSetActiveWindow(HWND_DESKTOP, tasks[2]);
    std::vector<HWND> order = TasksInZOrder();
    auto at = std::find(order.begin(), order.end(), tasks[2]) - order.begin();
    Step(kForward);
    EXPECT_EQ(Title(), TitleOf(order[(at + 1) % order.size()])) << "the task after the active one";
    End();

    taskstest::FrameShape shape;
    const HWND owned = taskstest::CreateFrame(shape);
    windows.push_back(owned);
    WinSetOwner(owned, tasks[1]);
    WinSetActiveWindow(HWND_DESKTOP, owned);
    order = TasksInZOrder();
    at = std::find(order.begin(), order.end(), tasks[1]) - order.begin();
    Step(kReverse);
    EXPECT_EQ(Title(), TitleOf(order[(at + order.size() - 1) % order.size()]))
        << "the task before the owner of the active window";
    End();
}

TEST_F(CycleWindowTest, RunsInZOrderEvenWithTheBarsZOrderSettingOff) {
    bar->settings.ZOrder = FALSE;
    const HWND first = AddTask("First"), second = AddTask("Second"), third = AddTask("Third");
    WinSetWindowPos(first, HWND_TOP, 0, 0, 0, 0, SWP_ZORDER);
    ActivateOutsider();
    Step(kForward);
    EXPECT_EQ(Title(), "First") << "top of the Z-order, also first in the switch list";
    Step(kForward);
    EXPECT_EQ(Title(), "Third") << "next in Z-order; the switch list has Second here";
    End();
    (void)second;
    (void)third;
}

TEST_F(CycleWindowTest, TaskStartedDuringACycleIsOfferedOnlyByTheNextOne) {
    AddTasks(2);
    ActivateOutsider();
    std::vector<std::string> offered;
    for (int i = 0; i < 2; ++i) {
        Step(kForward);
        if (i == 0) AddTask("Late");
        offered.push_back(Title());
    }
    Step(kForward);
    EXPECT_EQ(Title(), offered.front()) << "round after two tasks";
    End();

    ActivateOutsider();
    offered.clear();
    for (int i = 0; i < 3; ++i) {
        Step(kForward);
        offered.push_back(Title());
    }
    End();
    EXPECT_NE(std::find(offered.begin(), offered.end(), "Late"), offered.end());
}

TEST_F(CycleWindowTest, NoTaskSoundsANoteAndStaysIdle) {
    const ULONG notes = platform::sim::AlarmCount(WA_NOTE);
    Step(kForward);
    EXPECT_EQ(platform::sim::AlarmCount(WA_NOTE), notes + 1);
    EXPECT_FALSE(cycle->IsActive());
    EXPECT_FALSE(WinIsWindowVisible(cycle->Window()));
}

TEST_F(CycleWindowTest, EndWhileIdleSwitchListNoticesAndEnterOrEscChangeNothing) {
    AddTasks(2);
    ActivateOutsider();
    const HWND active = WinQueryActiveWindow(HWND_DESKTOP);
    End();
    EXPECT_EQ(WinQueryActiveWindow(HWND_DESKTOP), active) << "an end while idle switches nowhere";

    Step(kForward);
    for (ULONG msg = WM_USER + 2; msg <= WM_USER + 5; ++msg)
        EXPECT_EQ(WinSendMsg(cycle->Window(), msg, MPFROMLONG(1), nullptr), nullptr);
    for (ULONG command : {DID_OK, DID_CANCEL})
        WinSendMsg(cycle->Window(), WM_COMMAND, MPFROMSHORT(command), MPFROM2SHORT(CMDSRC_PUSHBUTTON, TRUE));
    Settle();
    EXPECT_TRUE(WinIsWindow(hab, cycle->Window()));
    EXPECT_TRUE(WinIsWindowVisible(cycle->Window()));
    EXPECT_TRUE(cycle->IsActive());
    End();
}

TEST_F(CycleWindowTest, SelectedTaskGoneAtTheEndBeepsAndTheCycleEnds) {
    AddTasks(2);
    ActivateOutsider();
    Step(kForward);
    WinDestroyWindow(tasks[0]);
    const ULONG warnings = platform::sim::AlarmCount(WA_WARNING);
    End();
    EXPECT_EQ(platform::sim::AlarmCount(WA_WARNING), warnings + 1);
    EXPECT_FALSE(cycle->IsActive());
    EXPECT_FALSE(WinIsWindowVisible(cycle->Window()));
}

TEST_F(CycleWindowTest, ShowsTitlesOfEveryScriptAsTheTextIsDrawn) {
    AddTask(testsupport::kArabicTitle);
    AddTask(testsupport::kWorldTitle);
    const HWND title = WinWindowFromID(cycle->Window(), IDC_CYCLE_TITLE);
    Step(kForward);
    ASSERT_EQ(Title(), testsupport::kWorldTitle);
    testsupport::ExpectWindowShowsText(title, testsupport::kWorldTitle, testsupport::kWorldTitleProbes);
    Step(kForward);
    ASSERT_EQ(Title(), testsupport::kArabicTitle);
    testsupport::ExpectWindowShowsText(title, testsupport::kArabicTitle, {});
    End();
}

}  // namespace
}  // namespace bartest
