// The critical-section end rule: a post made inside a thread's critical section reaches the waiters only
// when the thread has ended (or left the section).
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/dos.h"

namespace {

struct Ending {
    HEV hev = NULLHANDLE;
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
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    ending->lastStepDone = true;
    if (ending->leaveSection) DosExitCritSec();
    DosExit(EXIT_THREAD, 0);
}

TEST(DosCritSec, WaiterResumesOnlyAfterThePostingThreadHasEnded) {
    for (bool leaveSection : {false, true}) {
        Ending ending;
        ending.leaveSection = leaveSection;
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
