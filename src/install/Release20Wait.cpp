/*
 * Measures the wait by counting timer posts, or by reading the clock when no timer runs, and
 * retries the semaphore after each round.
 */
#include "install/Release20Wait.h"

#include "platform/clock.h"
#include "platform/win.h"

namespace dravinst {

Release20Wait::Release20Wait() {
    if (DosCreateEventSem(nullptr, &hevTimer_, 0, FALSE) != NO_ERROR) hevTimer_ = NULLHANDLE;
}

Release20Wait::~Release20Wait() {
    // The timer posts this semaphore, so it is stopped before the semaphore is closed.
    if (timerRunning_) DosStopTimer(htimer_);
    if (hevTimer_ != NULLHANDLE) DosCloseEventSem(hevTimer_);
}

bool Release20Wait::StartTimer() {
    timerRunning_ = hevTimer_ != NULLHANDLE && DosStartTimer(kTimerPeriod, hevTimer_, &htimer_) == NO_ERROR;
    return timerRunning_;
}

void Release20Wait::UntilCreated(InstanceSemaphore& semaphore) {
    ULONG waited = 0;
    do {
        waited += WaitOneRound();
        if (semaphore.TryCreate()) return;
    } while (waited <= kLimit);
}

ULONG Release20Wait::WaitOneRound() {
    if (!timerRunning_) {
        const platform::Clock::Millis start = platform::Clock::Now();
        DosSleep(kTimerPeriod);
        return static_cast<ULONG>(platform::Clock::Now() - start);
    }
    WinWaitEventSem(hevTimer_, kRoundTimeout);
    ULONG posts = 0;
    // The reset also reports how many posts came since the last one, so a round with four posts
    // counts 4 * 250 = 1000 ms.
    DosResetEventSem(hevTimer_, &posts);
    return posts * kTimerPeriod;
}

}  // namespace dravinst
