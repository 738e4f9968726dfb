// A fault inside each of the bar's message handlers in turn: an access violation and a stack overflow for
// every message the bar handles, and a null free and a damaged block in one of them. The fault fires in the
// bar's own window procedure on the bar thread while the bar is shown; each must end with one report, the
// hooks removed, the object closed and the bar able to open again.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

#include "DesktopWithBar.h"
#include "HardwareFaults.h"
#include "bar/BarMessages.h"
#include "foundation/GuardedHeap.h"
#include "hook/HookShared.h"
#include "platform/sim.h"
#include "platform/sim_msgbox.h"
#include "platform/win.h"
#include "platform/win_controls.h"
#include "platform/win_messages.h"
#include "resources/dialog.h"
#include "wps/ProcessWords.h"

namespace {

enum class Fault { AccessViolation, StackOverflow, FreeNull, BlockDamaged };

const char* const kReportStarts[] = {
    "Dravlen|Access violation in dravlen thread.\rModule = RELIABILITY_TESTS\rException address = ",
    "Dravlen|The dravlen thread has run out of stack space.\rModule = RELIABILITY_TESTS\rException address "
    "= ",
    "Dravlen|The dravlen thread has terminated due to an attempt to free a NULL pointer.",
    "Dravlen|The dravlen thread has terminated because an allocated memory block has been corrupted.",
};

void DamageAndFree() {
    auto* block = static_cast<char*>(MemAlloc(5));
    block[5] = 'x';
    MemFree(block);
}

void Fail(Fault fault) {
    switch (fault) {
        case Fault::AccessViolation:
            testsupport::WriteToForbiddenAddress();
            break;
        case Fault::StackOverflow:
            testsupport::Recurse(0);
            break;
        case Fault::FreeNull:
            MemFree(nullptr);
            break;
        case Fault::BlockDamaged:
            DamageAndFree();
            break;
    }
}

// The bar's procedure with a fault in front of the armed message.
PFNWP barProc = nullptr;
std::atomic<ULONG> armedMessage{0};
std::atomic<Fault> armedFault{Fault::AccessViolation};

MRESULT FaultingBarProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    if (msg == armedMessage && armedMessage.exchange(0) == msg) Fail(armedFault);
    return barProc(hwnd, msg, mp1, mp2);
}

struct Handler {
    const char* name;
    ULONG msg;
};

const Handler kHandlers[] = {
    {"WM_COMMAND", WM_COMMAND},
    {"WM_PAINT", WM_PAINT},
    {"WM_TIMER", WM_TIMER},
    {"WM_MENUEND", WM_MENUEND},
    {"WM_CONTROLPOINTER", WM_CONTROLPOINTER},
    {"WM_MOUSEMOVE", WM_MOUSEMOVE},
    {"WM_CONTEXTMENU", WM_CONTEXTMENU},
    {"show or hide", BM_SHOW_HIDE},
    {"button menu", BM_BUTTON_MENU},
    {"switch entry added", BM_SWITCH_ADDED},
    {"switch entry changed", BM_SWITCH_CHANGED},
    {"switch entry removed", BM_SWITCH_REMOVED},
    {"refresh", BM_REFRESH},
    {"hot-key step", BM_HOTKEY_STEP},
    {"hot-key end", BM_HOTKEY_END},
    {"start delay", BM_START_DELAY},
    {"delay expired", BM_DELAY_EXPIRED},
};

constexpr ULONG kPrograms = 8;
constexpr LONG kEdgeX = 300;
constexpr LONG kAwayX = 500;
constexpr LONG kAwayY = 400;

// Shows the bar, arms the fault on its procedure and posts the message; what went wrong, or empty.
std::string FaultInHandler(DesktopWithBar& desktop, const Handler& handler, Fault fault) {
    platform::sim::ClearMessageBoxes();
    if (!desktop.Open()) return "the bar did not open";
    platform::sim::MovePointer(kEdgeX, 0);
    desktop.Settle([&] { return WinIsWindowVisible(desktop.Bar()); });
    const HWND bar = desktop.Bar();
    armedFault = fault;
    armedMessage = handler.msg;
    barProc = WinSubclassWindow(bar, FaultingBarProc);
    WinPostMsg(bar, handler.msg, nullptr, nullptr);
    desktop.Settle([&] { return !desktop.ViewOpen(); });
    armedMessage = 0;
    platform::sim::MovePointer(kAwayX, kAwayY);
    desktop.Settle();

    const auto boxes = ShownBoxes();
    if (boxes.size() != 1) return std::to_string(boxes.size()) + " boxes";
    if (!boxes[0].starts_with(kReportStarts[int(fault)])) return "the box " + boxes[0];
    if (SharedHookState().fInputHookSet) return "the hooks stayed installed";
    if (desktop.ViewOpen() || desktop.ShownOpen() || fBarRunning) return "the object stayed open";
    if (WinIsWindow(desktop.Hab(), bar)) return "the bar window stayed";
    platform::sim::ClearMessageBoxes();
    if (!desktop.Open()) return "the bar did not open again";
    desktop.Close();
    if (!ShownBoxes().empty()) return "opening again showed " + ShownBoxes()[0];
    return "";
}

TEST(HandlerFaults, AccessViolationAndStackOverflowInEachHandler) {
    DesktopWithBar desktop(kPrograms);
    for (const Handler& handler : kHandlers) {
        for (Fault fault : {Fault::AccessViolation, Fault::StackOverflow}) {
            SCOPED_TRACE(std::string(handler.name) + (fault == Fault::StackOverflow ? " stack" : " access"));
            EXPECT_EQ(FaultInHandler(desktop, handler, fault), "");
        }
    }
}

// The bar's messages keep flowing through the settings notebook's modal loop: a fault there ends the bar
// thread with the notebook open, whose pages refer to the bar.
TEST(HandlerFaults, AccessViolationWhileTheNotebookIsOpen) {
    DesktopWithBar desktop(kPrograms);
    ASSERT_TRUE(desktop.Open());
    const HWND bar = desktop.Bar();
    platform::sim::MovePointer(kEdgeX, 0);
    ASSERT_TRUE(desktop.Settle([&] { return WinIsWindowVisible(bar); }));
    WinPostMsg(bar, WM_COMMAND, MPFROMSHORT(IDM_SETTINGS), MPFROM2SHORT(CMDSRC_MENU, FALSE));
    ASSERT_TRUE(desktop.Settle([] { return WinWindowFromID(HWND_DESKTOP, IDD_SETTINGS) != NULLHANDLE; }));
    platform::sim::ClearMessageBoxes();
    armedFault = Fault::AccessViolation;
    armedMessage = BM_REFRESH;
    barProc = WinSubclassWindow(bar, FaultingBarProc);
    WinPostMsg(bar, BM_REFRESH, nullptr, nullptr);
    desktop.Settle([&] { return !desktop.ViewOpen(); });
    armedMessage = 0;
    EXPECT_FALSE(desktop.ViewOpen());
    EXPECT_EQ(WinWindowFromID(HWND_DESKTOP, IDD_SETTINGS), NULLHANDLE);
    ASSERT_EQ(ShownBoxes().size(), 1u);
    EXPECT_TRUE(ShownBoxes()[0].starts_with(kReportStarts[int(Fault::AccessViolation)])) << ShownBoxes()[0];
    EXPECT_FALSE(SharedHookState().fInputHookSet);
}

TEST(HandlerFaults, NullFreeAndDamagedBlockInAHandler) {
    DesktopWithBar desktop(kPrograms);
    for (Fault fault : {Fault::FreeNull, Fault::BlockDamaged}) {
        SCOPED_TRACE(int(fault));
        EXPECT_EQ(FaultInHandler(desktop, kHandlers[0], fault), "");
    }
}

}  // namespace
