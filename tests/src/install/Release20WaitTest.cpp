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
#include "platform/win.h"

namespace {

using dravinst::Release20Wait;

constexpr ULONG kTwentyOnePeriods = 21 * Release20Wait::kTimerPeriod;
// How far the clock may run on before the timer starts and while the waiting thread notices the last step:
// well short of another 5 seconds.
constexpr ULONG kSlack = 10 * Release20Wait::kTimerPeriod;

class DravinstRelease20Wait : public ::testing::Test {
  protected:
    void SetUp() override {
        WarmUpThePlatform();
        platform::sim::UseVirtualClock(true);
        ASSERT_EQ(
            DosCreateEventSem(dravinst::kInstanceSemaphoreName, &heldByRelease20_, DC_SEM_SHARED, FALSE),
            NO_ERROR);
    }
    void TearDown() override {
        DosCloseEventSem(heldByRelease20_);
        platform::sim::UseVirtualClock(false);
    }

    // The first enumeration of windows and the first timer set the platform up, which can take a while
    // under the sanitizers; done here, it does not hold up the waits measured.
    static void WarmUpThePlatform() {
        WinEndEnumWindows(WinBeginEnumWindows(HWND_DESKTOP));
        Release20Wait wait;
        wait.StartTimer();
    }

    // Runs `call` on a thread of its own while the virtual clock moves on in timer periods; returns the
    // virtual milliseconds it took.
    static ULONG TimeOf(const std::function<void()>& call) {
        std::atomic<bool> done = false;
        std::atomic<TID> callerTid = 0;
        std::thread caller([&] {
            callerTid = DosQueryThreadId();
            call();
            done = true;
        });
        const ULONG elapsed = DriveClockUntil(done, Release20Wait::kTimerPeriod, callerTid);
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
    std::atomic<TID> waiterTid = 0;
    std::thread waiter([&] {
        waiterTid = DosQueryThreadId();
        wait.UntilCreated(semaphore);
        done = true;
    });
    DriveClockSteps(4, Release20Wait::kTimerPeriod, waiterTid);  // release 2.0 lingers a little
    const ULONG givenUpAt = platform::sim::Now();
    DosCloseEventSem(heldByRelease20_);
    heldByRelease20_ = NULLHANDLE;
    const ULONG afterwards = DriveClockUntil(done, Release20Wait::kTimerPeriod, waiterTid);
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
