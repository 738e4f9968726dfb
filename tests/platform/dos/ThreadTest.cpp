// Threads: start, argument, ids, stack size, DosExit and DosKillThread.
#include <gtest/gtest.h>
#include <pthread.h>

#include <atomic>
#include <chrono>

#include "ClockSignals.h"
#include "platform/clock.h"
#include "platform/dos.h"

namespace {

struct Seen {
    std::atomic<TID> tid{0};
    std::atomic<std::size_t> stackSize{0};
    std::atomic<bool> afterExit{false};
    std::atomic<bool> waitReturned{false};
    std::atomic<bool> unwound{false};
    std::atomic<bool> started{false};
    HEV hev = NULLHANDLE;
};

void RecordSelf(THREADARG arg) {
    auto* seen = reinterpret_cast<Seen*>(arg);
    pthread_attr_t attr;
    pthread_getattr_np(pthread_self(), &attr);
    std::size_t size = 0;
    pthread_attr_getstacksize(&attr, &size);
    pthread_attr_destroy(&attr);
    seen->stackSize = size;
    seen->tid = DosQueryThreadId();
}

TEST(DosThreads, StartsAtOnceWithItsArgumentAndAtLeast256KiBOfStack) {
    Seen seen;
    TID tid = 0;
    ASSERT_EQ(DosCreateThread(&tid, RecordSelf, reinterpret_cast<THREADARG>(&seen), CREATE_READY, 60000),
              NO_ERROR);
    ASSERT_EQ(DosWaitThread(&tid, DCWW_WAIT), NO_ERROR);
    EXPECT_EQ(seen.tid.load(), tid);
    EXPECT_NE(tid, DosQueryThreadId());
    EXPECT_GE(seen.stackSize.load(), 256u * 1024u);
}

TEST(DosThreads, LargerStackRequestIsHonoured) {
    Seen seen;
    TID tid = 0;
    ASSERT_EQ(DosCreateThread(&tid, RecordSelf, reinterpret_cast<THREADARG>(&seen), 0, 1024 * 1024),
              NO_ERROR);
    DosWaitThread(&tid, DCWW_WAIT);
    EXPECT_GE(seen.stackSize.load(), 1024u * 1024u);
}

struct SetOnDestruction {
    std::atomic<bool>& flag;
    ~SetOnDestruction() { flag = true; }
};

void ExitEarly(THREADARG arg) {
    auto* seen = reinterpret_cast<Seen*>(arg);
    SetOnDestruction unwound{seen->unwound};
    DosExit(EXIT_THREAD, 0);
    seen->afterExit = true;
}

TEST(DosThreads, ExitThreadEndsTheCallerUnwindingItsFrames) {
    Seen seen;
    TID tid = 0;
    ASSERT_EQ(DosCreateThread(&tid, ExitEarly, reinterpret_cast<THREADARG>(&seen), 0, 0), NO_ERROR);
    DosWaitThread(&tid, DCWW_WAIT);
    EXPECT_TRUE(seen.unwound.load());
    EXPECT_FALSE(seen.afterExit.load());
}

void WaitForever(THREADARG arg) {
    auto* seen = reinterpret_cast<Seen*>(arg);
    SetOnDestruction unwound{seen->unwound};
    seen->started = true;
    DosWaitEventSem(seen->hev, SEM_INDEFINITE_WAIT);
    seen->waitReturned = true;
}

// How long a killable wait on the real clock is watched for wake-ups; a kill is answered far sooner.
constexpr ULONG kQuietStretchMs = 1200;
constexpr double kKillAnsweredMs = 500.0;

TEST(DosThreads, KillEndsAThreadBlockedInAWait) {
    Seen seen;
    ASSERT_EQ(DosCreateEventSem(nullptr, &seen.hev, 0, FALSE), NO_ERROR);
    TID tid = 0;
    ASSERT_EQ(DosCreateThread(&tid, WaitForever, reinterpret_cast<THREADARG>(&seen), 0, 0), NO_ERROR);
    testsupport::AwaitWaiting(tid);
    EXPECT_EQ(DosWaitThread(&tid, DCWW_NOWAIT), ERROR_THREAD_NOT_TERMINATED);

    // Waiting to be killable costs nothing: no time wakes the thread to look for a kill request. Over a
    // stretch of the real clock longer than any safety slice would be, it has not woken once.
    ASSERT_TRUE(seen.started.load());
    DosSleep(kQuietStretchMs);
    EXPECT_EQ(platform::Clock::WakeUps(tid), 0u) << "the blocked thread woke with nothing to do";
    EXPECT_TRUE(platform::Clock::IsWaiting(tid));

    // The request to end wakes the wait at once instead of at the end of its slice.
    const auto killedAt = std::chrono::steady_clock::now();
    ASSERT_EQ(DosKillThread(tid), NO_ERROR);
    EXPECT_EQ(DosWaitThread(&tid, DCWW_WAIT), NO_ERROR);
    const std::chrono::duration<double, std::milli> endingMs = std::chrono::steady_clock::now() - killedAt;
    EXPECT_LT(endingMs.count(), kKillAnsweredMs) << "the kill waited for a slice to end";
    EXPECT_FALSE(seen.waitReturned.load()) << "the wait returned instead of ending the thread";
    EXPECT_TRUE(seen.unwound.load());
    EXPECT_EQ(DosKillThread(tid), ERROR_INVALID_THREADID) << "an ended thread";
    DosCloseEventSem(seen.hev);
}

TEST(DosThreads, KillRefusesUnknownThreadsAndTheCaller) {
    EXPECT_EQ(DosKillThread(987654), ERROR_INVALID_THREADID);
    EXPECT_EQ(DosKillThread(DosQueryThreadId()), ERROR_INVALID_THREADID);
}

}  // namespace
