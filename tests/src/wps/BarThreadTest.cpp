// The bar thread's life: a clean stop through WM_CLOSE, the failures it survives with one report each, a
// report that arrives while the agent already waits, and a thread that never ends.
#include <atomic>
#include <functional>
#include <thread>

#include "DravlenFixture.h"
#include "foundation/FailureReports.h"
#include "platform/clock.h"
#include "platform/dos_errors.h"
#include "platform/dos_thread.h"
#include "platform/sim.h"
#include "wps/DravlenConstants.h"
#include "wps/ProcessWords.h"

namespace {

using BarThreadTest = DravlenFixture;

HWND StandInBarWindow() {
    return StandInBars().window.load();
}

void PostFault(StandInFault fault) {
    WinPostMsg(StandInBarWindow(), WM_STANDIN_FAULT, MPFROMLONG(ULONG(fault)), nullptr);
}

TEST_F(BarThreadTest, CloseStopsTheBarThreadAndDestroysTheView) {
    const HWND frame = OpenAndWaitForBar();
    ASSERT_NE(frame, NULLHANDLE);
    WinSendMsg(frame, WM_CLOSE, nullptr, nullptr);
    EXPECT_FALSE(WinIsWindow(hab, frame));
    EXPECT_EQ(StandInBars().deleted.load(), 1);
    EXPECT_FALSE(WinIsWindow(hab, StandInBarWindow()));
    EXPECT_EQ(hwndBarGlobal.load(), NULLHANDLE);
    EXPECT_FALSE(fBarRunning);
    EXPECT_FALSE(IsShownOpen());
    EXPECT_TRUE(ShownBoxes().empty());
}

struct FailureCase {
    const char* name;
    StandInFault fault;
    const char* text;  // the box's text, or its beginning for the texts with addresses
    const char* alsoContains;
};

const FailureCase kFailures[] = {
    {"AccessViolation", StandInFault::AccessViolation,
     "Dravlen|Access violation in dravlen thread.\rModule = WPS_TESTS\rException address = ",
     "\rFault address = 10\rObject number = "},
    {"StackOverflow", StandInFault::StackOverflow,
     "Dravlen|The dravlen thread has run out of stack space.\rModule = WPS_TESTS\rException address = ",
     "\rObject number = "},
    {"OutOfMemory", StandInFault::OutOfMemory,
     "Dravlen|The dravlen thread has terminated due to an out of memory error.", ""},
    {"FreeNull", StandInFault::FreeNull,
     "Dravlen|The dravlen thread has terminated due to an attempt to free a NULL pointer.", ""},
    {"BlockDamaged", StandInFault::BlockDamaged,
     "Dravlen|The dravlen thread has terminated because an allocated memory block has been corrupted.", ""},
};

class BarThreadFailureTest : public DravlenFixture, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(BarThreadFailureTest, OneReportThenTheBarIsDeletedAndTheObjectClosed) {
    const FailureCase& c = GetParam();
    const HWND frame = OpenAndWaitForBar();
    ASSERT_NE(frame, NULLHANDLE);
    PostFault(c.fault);
    DispatchUntilDestroyed(frame);
    platform::sim::RunUntilIdle();

    const auto boxes = ShownBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].starts_with(c.text)) << boxes[0];
    EXPECT_NE(boxes[0].find(c.alsoContains), std::string::npos) << boxes[0];
    EXPECT_EQ(StandInBars().deleted.load(), 1);
    EXPECT_FALSE(fBarRunning);
    EXPECT_FALSE(IsShownOpen());

    const HWND again = OpenAndWaitForBar();
    ASSERT_NE(again, NULLHANDLE);
    EXPECT_EQ(StandInBars().built.load(), 2);
    WinSendMsg(again, WM_CLOSE, nullptr, nullptr);
    EXPECT_EQ(StandInBars().deleted.load(), 2);
    EXPECT_EQ(ShownBoxes().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Faults, BarThreadFailureTest, ::testing::ValuesIn(kFailures),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BarThreadTest, AReportArrivingWhileTheAgentWaitsIsShownOnce) {
    const HWND frame = OpenAndWaitForBar();
    ASSERT_NE(frame, NULLHANDLE);
    PostFault(StandInFault::OutOfMemoryAtQuit);
    WinSendMsg(frame, WM_CLOSE, nullptr, nullptr);
    EXPECT_FALSE(WinIsWindow(hab, frame));
    platform::sim::RunUntilIdle();
    EXPECT_EQ(ShownBoxes(), std::vector<std::string>{
                                "Dravlen|The dravlen thread has terminated due to an out of memory error."});
    EXPECT_EQ(StandInBars().deleted.load(), 1);
    EXPECT_FALSE(IsShownOpen());
}

// The agent's wait for a hung bar thread runs on the virtual clock, on the thread that closes the view;
// each time that thread is blocked in a wait, having seen the present time, the clock moves on by the
// agent's 10000 ms, until the close returned.
void AdvancePastTheWaitUntil(const std::atomic<bool>& closed, TID agent) {
    while (!closed) {
        if (platform::Clock::IsWaiting(agent)) platform::sim::AdvanceClock(10000);
        std::this_thread::yield();
    }
}

// A killed thread ends at its next wait and cleans up after itself; the test answers what it sends meanwhile.
bool KilledThreadEnds(TID tid) {
    for (int round = 0; round < 1000; ++round) {
        TID waited = tid;
        if (DosWaitThread(&waited, DCWW_NOWAIT) != ERROR_THREAD_NOT_TERMINATED) return true;
        platform::sim::RunUntilIdle();
    }
    return false;
}

TEST_F(BarThreadTest, ABarThreadThatNeverEndsIsKilledAfterTheWait) {
    platform::sim::UseVirtualClock(true);
    const HWND frame = OpenAndWaitForBar();
    ASSERT_NE(frame, NULLHANDLE);
    PostFault(StandInFault::Hang);
    std::atomic<bool> closed{false};
    std::thread clock(AdvancePastTheWaitUntil, std::cref(closed), DosQueryThreadId());
    WinSendMsg(frame, WM_CLOSE, nullptr, nullptr);
    closed = true;
    clock.join();
    platform::sim::UseVirtualClock(false);
    EXPECT_TRUE(KilledThreadEnds(StandInBars().thread)) << "the killed bar thread ends at its wait";

    EXPECT_FALSE(WinIsWindow(hab, frame));
    EXPECT_EQ(ShownBoxes(), std::vector<std::string>{
                                "Dravlen|Timeout error while waiting for dravlen thread to terminate."});
    EXPECT_EQ(StandInBars().deleted.load(), 0);
    EXPECT_FALSE(fBarRunning);
    EXPECT_FALSE(IsShownOpen());
    // The killed thread's bar is never deleted; it stays reachable here for the rest of the run.
    static WindowObject* const abandoned = StandInBars().lastBuilt.load();
    EXPECT_NE(abandoned, nullptr);
}

// A thread busy outside the platform outlives its kill until it calls the platform again; meanwhile the
// object refuses a second bar and offers no shutdown, and once the thread has ended it opens again.
TEST_F(BarThreadTest, NoSecondBarOpensWhileAKilledBarThreadLives) {
    platform::sim::UseVirtualClock(true);
    const HWND frame = OpenAndWaitForBar();
    ASSERT_NE(frame, NULLHANDLE);
    StandInBars().spin = true;
    PostFault(StandInFault::Spin);
    StandInBars().spinning.wait(false);
    std::atomic<bool> closed{false};
    std::thread clock(AdvancePastTheWaitUntil, std::cref(closed), DosQueryThreadId());
    WinSendMsg(frame, WM_CLOSE, nullptr, nullptr);
    closed = true;
    clock.join();
    platform::sim::UseVirtualClock(false);
    ASSERT_FALSE(WinIsWindow(hab, frame));
    static WindowObject* const abandoned = StandInBars().lastBuilt.load();
    EXPECT_NE(abandoned, nullptr);

    EXPECT_EQ(wpOpen(object, NULLHANDLE, OPEN_DRAVLEN, 0), NULLHANDLE);
    EXPECT_EQ(StandInBars().built.load(), 1);
    EXPECT_FALSE(fBarRunning);

    StandInBars().spin = false;
    ASSERT_TRUE(KilledThreadEnds(StandInBars().thread)) << "the killed thread ends at its next platform call";
    const HWND reopened = OpenAndWaitForBar();
    ASSERT_NE(reopened, NULLHANDLE);
    EXPECT_EQ(StandInBars().built.load(), 2);
    WinSendMsg(reopened, WM_CLOSE, nullptr, nullptr);
    EXPECT_EQ(StandInBars().deleted.load(), 1);
}

}  // namespace
