// The critical-section end rule: a post made inside a thread's critical section reaches the waiters only
// when the thread has ended (or left the section).
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "platform/clock.h"
#include "platform/dos.h"

namespace {

struct Ending {
    HEV hev = NULLHANDLE;
    TID waiter = 0;
    bool leaveSection = false;
    std::atomic<bool> lastStepDone{false};
    std::atomic<ULONG> countSeenInside{99};
};

// The end of a thread as the bar thread does it: critical section, post, a last step, DosExit.
void EndInsideCriticalSection(THREADARG arg) {
    auto* ending = reinterpret_cast<Ending*>(arg);
    DosEnterCritSec();
    DosPostEventSem(ending->hev);
    ULONG count = 0;
    DosQueryEventSem(ending->hev, &count);
    ending->countSeenInside = count;
    // The last step begins only once the waiter is blocked on the semaphore (or, were the post not held
    // back, has been given it): a waiter that resumed before the end would see the step undone.
    while (!platform::Clock::IsWaiting(ending->waiter) && count == 0) {
        std::this_thread::yield();
        DosQueryEventSem(ending->hev, &count);
    }
    ending->lastStepDone = true;
    if (ending->leaveSection) DosExitCritSec();
    DosExit(EXIT_THREAD, 0);
}

TEST(DosCritSec, WaiterResumesOnlyAfterThePostingThreadHasEnded) {
    for (bool leaveSection : {false, true}) {
        Ending ending;
        ending.leaveSection = leaveSection;
        ending.waiter = DosQueryThreadId();
        ASSERT_EQ(DosCreateEventSem(nullptr, &ending.hev, 0, FALSE), NO_ERROR);
        TID tid = 0;
        ASSERT_EQ(DosCreateThread(&tid, EndInsideCriticalSection, reinterpret_cast<THREADARG>(&ending), 0, 0),
                  NO_ERROR);
        EXPECT_EQ(DosWaitEventSem(ending.hev, SEM_INDEFINITE_WAIT), NO_ERROR);
        EXPECT_TRUE(ending.lastStepDone.load()) << "leaveSection " << leaveSection;
        EXPECT_EQ(ending.countSeenInside.load(), 0u) << "the post took effect inside the section";
        if (!leaveSection) {
            EXPECT_EQ(DosWaitThread(&tid, DCWW_NOWAIT), NO_ERROR) << "resumed before the end";
        }
        DosWaitThread(&tid, DCWW_WAIT);
        DosCloseEventSem(ending.hev);
    }
}

TEST(DosCritSec, LeavingTheOutermostSectionPosts) {
    HEV hev = NULLHANDLE;
    ASSERT_EQ(DosCreateEventSem(nullptr, &hev, 0, FALSE), NO_ERROR);
    ULONG count = 99;
    DosEnterCritSec();
    DosEnterCritSec();
    DosPostEventSem(hev);
    EXPECT_EQ(DosExitCritSec(), NO_ERROR);
    DosQueryEventSem(hev, &count);
    EXPECT_EQ(count, 0u);
    EXPECT_EQ(DosExitCritSec(), NO_ERROR);
    DosQueryEventSem(hev, &count);
    EXPECT_EQ(count, 1u);
    EXPECT_EQ(DosExitCritSec(), ERROR_INVALID_FUNCTION);
    DosCloseEventSem(hev);
}

}  // namespace
