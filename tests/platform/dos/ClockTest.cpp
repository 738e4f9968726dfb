// The virtual clock: timed waits, sleeps and timers fall due when the test advances it, not before.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>

#include "ClockSignals.h"
#include "PlatformThread.h"
#include "platform/clock.h"
#include "platform/dos.h"

namespace {

using testsupport::AdvanceAndCatchUp;
using testsupport::AwaitWaiting;

constexpr APIRET kNotReturned = 0xFFFF;

class DosVirtualClock : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::Clock::UseVirtual(true, 1000);
        ASSERT_EQ(DosCreateEventSem(nullptr, &hev, 0, FALSE), NO_ERROR);
    }
    void TearDown() override {
        DosCloseEventSem(hev);
        platform::Clock::UseVirtual(false);
    }
    HEV hev = NULLHANDLE;
};

TEST_F(DosVirtualClock, NowMovesOnlyWithAdvance) {
    // A wait 1 ms from its deadline looks at the clock once per slice of real time: after a few of its
    // wake-ups, real time has passed and the virtual clock has not.
    std::atomic<APIRET> result{kNotReturned};
    PlatformThread waiter([&] { result = DosWaitEventSem(hev, 1); });
    testsupport::AwaitWakeUps(waiter.Id(), 3);
    EXPECT_EQ(platform::Clock::Now(), 1000u);
    EXPECT_EQ(result.load(), kNotReturned) << "timed out while the clock stood";
    platform::Clock::Advance(250);
    EXPECT_EQ(platform::Clock::Now(), 1250u);
    waiter.Join();
    EXPECT_EQ(result.load(), ERROR_TIMEOUT);
}

TEST_F(DosVirtualClock, TenSecondWaitTimesOutWhenTheClockGetsThere) {
    std::atomic<APIRET> result{kNotReturned};
    PlatformThread waiter([&] { result = DosWaitEventSem(hev, 10000); });
    AwaitWaiting(waiter.Id());
    AdvanceAndCatchUp(9999);
    EXPECT_EQ(result.load(), kNotReturned) << "woke before its deadline";
    EXPECT_TRUE(platform::Clock::IsWaiting(waiter.Id()));
    platform::Clock::Advance(1);
    waiter.Join();
    EXPECT_EQ(result.load(), ERROR_TIMEOUT);
}

TEST_F(DosVirtualClock, PostEndsATimedWaitEarly) {
    std::atomic<APIRET> result{kNotReturned};
    PlatformThread waiter([&] { result = DosWaitEventSem(hev, 10000); });
    AwaitWaiting(waiter.Id());
    DosPostEventSem(hev);
    waiter.Join();
    EXPECT_EQ(result.load(), NO_ERROR);
    EXPECT_EQ(platform::Clock::Now(), 1000u);
}

TEST_F(DosVirtualClock, SleepEndsWhenTheClockGetsThere) {
    std::atomic<bool> awake{false};
    PlatformThread sleeper([&] {
        DosSleep(5000);
        awake = true;
    });
    AwaitWaiting(sleeper.Id());
    AdvanceAndCatchUp(4000);
    EXPECT_FALSE(awake.load());
    EXPECT_TRUE(platform::Clock::IsWaiting(sleeper.Id()));
    platform::Clock::Advance(1000);
    sleeper.Join();
    EXPECT_TRUE(awake.load());
}

TEST_F(DosVirtualClock, TimerPostsOncePerPeriod) {
    HTIMER timer = NULLHANDLE;
    ASSERT_EQ(DosStartTimer(250, hev, &timer), NO_ERROR);
    AdvanceAndCatchUp(249);
    ULONG count = 99;
    DosQueryEventSem(hev, &count);
    EXPECT_EQ(count, 0u);

    // 1000 ms after the start: four periods, posted one after the other; once the first is there and the
    // timers' thread waits again, all four are.
    const std::size_t waits = std::max<std::size_t>(platform::Clock::WaitsInProgress(), 1);
    platform::Clock::Advance(1001 - 250);
    ASSERT_EQ(DosWaitEventSem(hev, SEM_INDEFINITE_WAIT), NO_ERROR);
    testsupport::AwaitCaughtUp(waits);
    EXPECT_EQ(DosResetEventSem(hev, &count), NO_ERROR);
    EXPECT_EQ(count, 4u);

    ASSERT_EQ(DosStopTimer(timer), NO_ERROR);
    AdvanceAndCatchUp(1000);
    DosQueryEventSem(hev, &count);
    EXPECT_EQ(count, 0u) << "a stopped timer posted";
    EXPECT_EQ(DosStopTimer(timer), ERROR_TS_HANDLE);
}

TEST_F(DosVirtualClock, TimerWakesAWaiter) {
    HTIMER timer = NULLHANDLE;
    ASSERT_EQ(DosStartTimer(250, hev, &timer), NO_ERROR);
    std::atomic<APIRET> result{kNotReturned};
    PlatformThread waiter([&] { result = DosWaitEventSem(hev, SEM_INDEFINITE_WAIT); });
    AwaitWaiting(waiter.Id());
    EXPECT_EQ(result.load(), kNotReturned);
    platform::Clock::Advance(250);
    waiter.Join();
    EXPECT_EQ(result.load(), NO_ERROR);
    DosStopTimer(timer);
}

TEST(DosWaitObservation, TellsWhetherAThreadIsBlockedInAWait) {
    HEV hev = NULLHANDLE;
    ASSERT_EQ(DosCreateEventSem(nullptr, &hev, 0, FALSE), NO_ERROR);
    EXPECT_FALSE(platform::Clock::IsWaiting(DosQueryThreadId())) << "the asking thread runs";
    EXPECT_FALSE(platform::Clock::IsWaiting(0));
    PlatformThread waiter([&] { DosWaitEventSem(hev, SEM_INDEFINITE_WAIT); });
    AwaitWaiting(waiter.Id());
    EXPECT_TRUE(platform::Clock::IsWaiting(waiter.Id()));
    const TID tid = waiter.Id();
    DosPostEventSem(hev);
    waiter.Join();
    EXPECT_FALSE(platform::Clock::IsWaiting(tid)) << "an ended thread";
    EXPECT_EQ(platform::Clock::WakeUps(tid), 0u);
    DosCloseEventSem(hev);
}

TEST(DosWaitObservation, AWaiterHasNotSeenAStepOfTheVirtualClockUntilItLooksAgain) {
    platform::Clock::UseVirtual(true, 1000);
    std::atomic<bool> awake{false};
    PlatformThread sleeper([&] {
        DosSleep(5000);
        awake = true;
    });
    // The sleeper looks at the clock once per slice of real time, so right after a step it has, as a rule,
    // not looked yet; queries that ignored the clock would answer true every time.
    int stepsNotYetSeen = 0;
    int stepsNotCaughtUp = 0;
    for (int step = 0; step < 20; ++step) {
        AwaitWaiting(sleeper.Id());
        platform::Clock::Advance(10);
        if (!platform::Clock::WaitsCaughtUp()) ++stepsNotCaughtUp;
        if (!platform::Clock::IsWaiting(sleeper.Id())) ++stepsNotYetSeen;
    }
    EXPECT_GT(stepsNotYetSeen, 0);
    EXPECT_GT(stepsNotCaughtUp, 0);
    AwaitWaiting(sleeper.Id());
    EXPECT_FALSE(awake.load());
    platform::Clock::Advance(5000);
    sleeper.Join();
    EXPECT_TRUE(awake.load());
    platform::Clock::UseVirtual(false);
}

TEST(DosRealClock, ShortTimedWaitTimesOut) {
    HEV hev = NULLHANDLE;
    ASSERT_EQ(DosCreateEventSem(nullptr, &hev, 0, FALSE), NO_ERROR);
    const auto before = platform::Clock::Now();
    EXPECT_EQ(DosWaitEventSem(hev, 30), ERROR_TIMEOUT);
    EXPECT_GE(platform::Clock::Now() - before, 30u);
    DosCloseEventSem(hev);
}

}  // namespace
