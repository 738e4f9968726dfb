// The virtual clock: timed waits, sleeps and timers fall due when the test advances it, not before.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "Eventually.h"
#include "platform/clock.h"
#include "platform/dos.h"

namespace {

// True once `count` threads are inside a platform wait, each with its deadline taken.
bool Waiting(std::size_t count) {
    return Eventually([&] { return platform::Clock::WaitsInProgress() == count; });
}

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
    EXPECT_EQ(platform::Clock::Now(), 1000u);
    Settle();
    EXPECT_EQ(platform::Clock::Now(), 1000u);
    platform::Clock::Advance(250);
    EXPECT_EQ(platform::Clock::Now(), 1250u);
}

TEST_F(DosVirtualClock, TenSecondWaitTimesOutWhenTheClockGetsThere) {
    std::atomic<APIRET> result{0xFFFF};
    std::thread waiter([&] { result = DosWaitEventSem(hev, 10000); });
    ASSERT_TRUE(Waiting(1));
    platform::Clock::Advance(9999);
    Settle();
    EXPECT_EQ(result.load(), 0xFFFFu) << "woke before its deadline";
    platform::Clock::Advance(1);
    EXPECT_TRUE(Eventually([&] { return result.load() != 0xFFFF; }));
    waiter.join();
    EXPECT_EQ(result.load(), ERROR_TIMEOUT);
}

TEST_F(DosVirtualClock, PostEndsATimedWaitEarly) {
    std::atomic<APIRET> result{0xFFFF};
    std::thread waiter([&] { result = DosWaitEventSem(hev, 10000); });
    DosPostEventSem(hev);
    EXPECT_TRUE(Eventually([&] { return result.load() != 0xFFFF; }));
    waiter.join();
    EXPECT_EQ(result.load(), NO_ERROR);
    EXPECT_EQ(platform::Clock::Now(), 1000u);
}

TEST_F(DosVirtualClock, SleepEndsWhenTheClockGetsThere) {
    std::atomic<bool> awake{false};
    std::thread sleeper([&] {
        DosSleep(5000);
        awake = true;
    });
    ASSERT_TRUE(Waiting(1));
    platform::Clock::Advance(4000);
    Settle();
    EXPECT_FALSE(awake.load());
    platform::Clock::Advance(1000);
    EXPECT_TRUE(Eventually([&] { return awake.load(); }));
    sleeper.join();
}

TEST_F(DosVirtualClock, TimerPostsOncePerPeriod) {
    HTIMER timer = NULLHANDLE;
    ASSERT_EQ(DosStartTimer(250, hev, &timer), NO_ERROR);
    platform::Clock::Advance(249);
    Settle();
    ULONG count = 99;
    DosQueryEventSem(hev, &count);
    EXPECT_EQ(count, 0u);

    platform::Clock::Advance(1001 - 250);  // 1000 ms after the start: four periods
    EXPECT_TRUE(Eventually([&] {
        DosQueryEventSem(hev, &count);
        return count == 4;
    })) << "count "
        << count;
    EXPECT_EQ(DosResetEventSem(hev, &count), NO_ERROR);
    EXPECT_EQ(count, 4u);

    ASSERT_EQ(DosStopTimer(timer), NO_ERROR);
    platform::Clock::Advance(1000);
    Settle();
    DosQueryEventSem(hev, &count);
    EXPECT_EQ(count, 0u) << "a stopped timer posted";
    EXPECT_EQ(DosStopTimer(timer), ERROR_TS_HANDLE);
}

TEST_F(DosVirtualClock, TimerWakesAWaiter) {
    HTIMER timer = NULLHANDLE;
    ASSERT_EQ(DosStartTimer(250, hev, &timer), NO_ERROR);
    std::atomic<APIRET> result{0xFFFF};
    std::thread waiter([&] { result = DosWaitEventSem(hev, SEM_INDEFINITE_WAIT); });
    ASSERT_TRUE(Waiting(2)) << "the timers' thread and the waiter";
    EXPECT_EQ(result.load(), 0xFFFFu);
    platform::Clock::Advance(250);
    EXPECT_TRUE(Eventually([&] { return result.load() == NO_ERROR; }));
    waiter.join();
    DosStopTimer(timer);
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
