// The wait of dravlenClose20 on the virtual clock, when release 2.0 holds its semaphore but never gives it
// up and has no window to be told: the wait ends by itself, with the timer and without it.
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>

#include "ClockDriver.h"
#include "PrivateRuntimeFolder.h"
#include "install/InstanceSemaphore.h"
#include "install/Release20.h"
#include "install/Release20Wait.h"
#include "platform/dos.h"
#include "platform/sim.h"

namespace {

using dravinst::Release20Wait;

constexpr ULONG kTwentyOnePeriods = 21 * Release20Wait::kTimerPeriod;
// How far the clock may run on while the waiting thread notices a step (the machine may be busy).
constexpr ULONG kSlack = 6 * Release20Wait::kTimerPeriod;

class DravinstRelease20Wait : public ::testing::Test {
protected:
    void SetUp() override {
        platform::sim::UseVirtualClock(true);
        ASSERT_EQ(DosCreateEventSem(dravinst::kInstanceSemaphoreName, &heldByRelease20_, DC_SEM_SHARED, FALSE),
                  NO_ERROR);
    }
    void TearDown() override {
        DosCloseEventSem(heldByRelease20_);
        platform::sim::UseVirtualClock(false);
    }

    // Runs `call` on a thread of its own while the virtual clock moves on in timer periods; returns the
    // virtual milliseconds it took.
    static ULONG TimeOf(const std::function<void()>& call) {
        std::atomic<bool> done = false;
        std::thread caller([&] {
            call();
            done = true;
        });
        const ULONG elapsed = DriveClockUntil(done, Release20Wait::kTimerPeriod);
        caller.join();
        return elapsed;
    }

    PrivateRuntimeFolder runtime_;
    HEV heldByRelease20_ = NULLHANDLE;
};

TEST_F(DravinstRelease20Wait, Close20WithNoWindowToTellWaitsTwentyOneTimerPeriodsAndAnswersTrue) {
    bool answer = false;
    const ULONG elapsed = TimeOf([&] { answer = dravinst::Close20(); });
    EXPECT_TRUE(answer);
    EXPECT_GE(elapsed, kTwentyOnePeriods);
    EXPECT_LE(elapsed, kTwentyOnePeriods + kSlack);
}

TEST_F(DravinstRelease20Wait, WithoutTheTimerTheWaitStillEndsAfterAboutFiveSeconds) {
    dravinst::InstanceSemaphore semaphore;
    Release20Wait wait;  // its timer is never started
    const ULONG elapsed = TimeOf([&] { wait.UntilCreated(semaphore); });
    EXPECT_GE(elapsed, kTwentyOnePeriods);
    EXPECT_LE(elapsed, kTwentyOnePeriods + kSlack);
}

TEST_F(DravinstRelease20Wait, EndsWithinATimerPeriodOnceTheSemaphoreIsGivenUp) {
    dravinst::InstanceSemaphore semaphore;
    Release20Wait wait;
    ASSERT_TRUE(wait.StartTimer());
    std::atomic<bool> done = false;
    std::thread waiter([&] {
        wait.UntilCreated(semaphore);
        done = true;
    });
    std::atomic<bool> never = false;
    DriveClockUntil(never, Release20Wait::kTimerPeriod, 50);  // release 2.0 lingers a little
    const ULONG givenUpAt = platform::sim::Now();
    DosCloseEventSem(heldByRelease20_);
    heldByRelease20_ = NULLHANDLE;
    const ULONG afterwards = DriveClockUntil(done, Release20Wait::kTimerPeriod);
    waiter.join();

    EXPECT_LT(givenUpAt, kTwentyOnePeriods) << "the wait should not have reached its limit yet";
    EXPECT_LE(afterwards, Release20Wait::kTimerPeriod + kSlack);
    EXPECT_TRUE(semaphore.TryCreate()) << "the wait ended without the semaphore";
}

TEST_F(DravinstRelease20Wait, Is20RunningAnswersWhetherTheSemaphoreIsHeldAndLeavesNoneBehind) {
    EXPECT_TRUE(dravinst::Is20Running());
    DosCloseEventSem(heldByRelease20_);
    heldByRelease20_ = NULLHANDLE;
    EXPECT_FALSE(dravinst::Is20Running());
    dravinst::InstanceSemaphore after;
    EXPECT_TRUE(after.TryCreate());
}

}  // namespace
