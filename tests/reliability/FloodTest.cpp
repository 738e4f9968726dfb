// Floods against the shown and hidden bar: pointer moves across the edge and back, switch-list additions,
// changes and removals while the bar is shown, and hot-key cycles. DRAVHOOK's handshake must keep every
// show and hide request single (never two of the same kind in a row) and none lost (once the pointer
// rests, the bar is shown exactly when the pointer is at the edge), the queues and memory must stay
// bounded, and the buttons must match the switch list at the end. The short forms run here; under
// DRAVLEN_STRESS=1 the full counts (1 M moves, 10 k switch-list changes, 1 k cycles).
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <atomic>
#include <cstdio>
#include <string>

#include "DesktopWithBar.h"
#include "RunsToTry.h"
#include "bar/BarMessages.h"
#include "hook/HookShared.h"
#include "platform/shl.h"
#include "platform/sim.h"
#include "platform/win.h"
#include "platform/win_input.h"

namespace {

constexpr ULONG kPrograms = 20;
constexpr LONG kEdgeX = 300;
constexpr LONG kAwayX = 500;
constexpr LONG kAwayY = 400;
constexpr ULONG kMovesPerRound = 1000;
constexpr UCHAR kScanCtrl = 0x1D;
constexpr UCHAR kScanAlt = 0x38;

// What the bar window is asked: every show or hide request in order, as seen in front of its procedure.
PFNWP barProc = nullptr;
std::atomic<ULONG> requests{0};
std::atomic<ULONG> doubled{0};
std::atomic<LONG> lastRequest{-1};

MRESULT RecordingBarProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    if (msg == BM_SHOW_HIDE) {
        ++requests;
        const LONG request = LONG(LONGFROMMP(mp1));
        if (lastRequest.exchange(request) == request) ++doubled;
    }
    return barProc(hwnd, msg, mp1, mp2);
}

long PeakResidentKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

class Floods : public ::testing::Test {
  protected:
    void SetUp() override {
        requests = 0;
        doubled = 0;
        lastRequest = -1;
        ASSERT_TRUE(desktop.Open());
        barProc = WinSubclassWindow(desktop.Bar(), RecordingBarProc);
    }
    void TearDown() override { desktop.Close(); }

    bool BarVisible() const { return WinIsWindowVisible(desktop.Bar()); }

    // The pointer rests at (x, y) after a last small move there; the bar settles.
    bool RestAt(LONG x, LONG y) {
        platform::sim::MovePointer(x + 1, y);
        desktop.Settle();
        platform::sim::MovePointer(x, y);
        return desktop.Settle([] { return !SharedHookState().fWaitAck; });
    }

    // Buttons of the shown bar: the children with ids 0, 1, ... .
    ULONG Buttons() const {
        ULONG i = 0;
        while (WinWindowFromID(desktop.Bar(), i) != NULLHANDLE) ++i;
        return i;
    }

    DesktopWithBar desktop{kPrograms};
};

TEST_F(Floods, PointerMovesAcrossTheEdgeAndBack) {
    const ULONG rounds = RunsToTry::Long() ? 1000000 / kMovesPerRound : 20;
    for (ULONG round = 0; round < rounds; ++round) {
        for (ULONG move = 0; move < kMovesPerRound; ++move) {
            if (move % 2 == 0)
                platform::sim::MovePointer(kEdgeX + LONG(move % 7), 0);
            else
                platform::sim::MovePointer(kAwayX, kAwayY + LONG(move % 5));
        }
        const bool atEdge = round % 2 == 0;
        ASSERT_TRUE(atEdge ? RestAt(kEdgeX, 0) : RestAt(kAwayX, kAwayY)) << "round " << round;
        ASSERT_EQ(bool(BarVisible()), atEdge) << "round " << round << ": a request was lost";
    }
    EXPECT_EQ(doubled.load(), 0u) << "requests of the same kind twice in a row";
    std::printf("pointer flood: %lu moves, %lu show or hide requests, %lu doubled, peak RSS %ld KiB\n",
                static_cast<unsigned long>(rounds * kMovesPerRound),
                static_cast<unsigned long>(requests.load()), static_cast<unsigned long>(doubled.load()),
                PeakResidentKiB());
}

TEST_F(Floods, SwitchListChangesWhileShown) {
    const ULONG changes = RunsToTry::Long() ? 10000 : 300;
    ASSERT_TRUE(RestAt(kEdgeX, 0));
    ASSERT_TRUE(BarVisible());
    const ULONG shownAtStart = Buttons();
    ASSERT_GE(shownAtStart, kPrograms);
    // Each program in turn: its title changed, its entry removed and added again, three notices each.
    for (ULONG i = 0; i < changes; i += 3) {
        const HWND frame = desktop.Programs()[(i / 3) % kPrograms];
        SWCNTRL entry{};
        WinQuerySwitchEntry(WinQuerySwitchHandle(frame, 0), &entry);
        std::snprintf(entry.szSwtitle, sizeof entry.szSwtitle, "Program %lu, change %lu",
                      static_cast<unsigned long>((i / 3) % kPrograms), static_cast<unsigned long>(i));
        WinChangeSwitchEntry(WinQuerySwitchHandle(frame, 0), &entry);
        WinRemoveSwitchEntry(WinQuerySwitchHandle(frame, 0));
        WinAddSwitchEntry(&entry);
        if ((i / 3) % kPrograms == kPrograms - 1) desktop.Settle();
    }
    ASSERT_TRUE(desktop.Settle());
    EXPECT_TRUE(BarVisible());
    EXPECT_EQ(Buttons(), shownAtStart) << "the buttons match the switch list";
    std::printf("switch-list flood: %lu changes while shown, %lu buttons at the end, peak RSS %ld KiB\n",
                static_cast<unsigned long>(changes), static_cast<unsigned long>(Buttons()),
                PeakResidentKiB());
}

TEST_F(Floods, HotKeyCycles) {
    const ULONG cycles = RunsToTry::Long() ? 1000 : 100;
    ASSERT_TRUE(RestAt(kAwayX, kAwayY));
    for (ULONG cycle = 0; cycle < cycles; ++cycle) {
        platform::sim::PressKey(kScanCtrl, VK_CTRL);
        platform::sim::PressKey(kScanAlt, VK_ALT);
        for (ULONG step = 0; step <= cycle % 3; ++step) {
            platform::sim::PressKey(kDefaultHotKeys.scanForward);
            platform::sim::ReleaseKey(kDefaultHotKeys.scanForward);
        }
        platform::sim::ReleaseKey(kScanAlt, VK_ALT);
        platform::sim::ReleaseKey(kScanCtrl, VK_CTRL);
        ASSERT_TRUE(desktop.Settle([] { return !SharedHookState().fCycling; })) << "cycle " << cycle;
    }
    EXPECT_TRUE(desktop.ViewOpen());
    EXPECT_FALSE(BarVisible());
    std::printf("hot-key flood: %lu cycles, peak RSS %ld KiB\n", static_cast<unsigned long>(cycles),
                PeakResidentKiB());
}

}  // namespace
