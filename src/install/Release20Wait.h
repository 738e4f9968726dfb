// The wait of dravlenClose20 for release 2.0 to give up its semaphore.
//
// The wait runs in rounds of at most one second on a private event semaphore that a periodic 250 ms timer
// posts. Each round counts 250 ms per timer post, then tries to create the instance semaphore; the wait
// ends when that succeeds or when more than 5000 ms have been counted, so after at most 21 timer periods
// (5250 ms) on the platform clock.
//
// Without the timer (it could not be started) no post would ever be counted. Each round then sleeps one
// timer period on the platform clock instead and counts the platform-clock time that passed, so the wait
// still ends after about 5 seconds (21 rounds of 250 ms).
#pragma once

#include "install/InstanceSemaphore.h"
#include "platform/dos.h"

namespace dravinst {

class Release20Wait {
  public:
    static constexpr ULONG kTimerPeriod = 250;
    static constexpr ULONG kRoundTimeout = 1000;
    static constexpr ULONG kLimit = 5000;

    Release20Wait();   // creates the private semaphore
    ~Release20Wait();  // stops the timer and closes the private semaphore
    Release20Wait(const Release20Wait&) = delete;
    Release20Wait& operator=(const Release20Wait&) = delete;

    // Starts the periodic timer that posts the private semaphore. False when it cannot be started.
    bool StartTimer();

    // Waits until `semaphore` can be created or the limit has passed.
    void UntilCreated(InstanceSemaphore& semaphore);

  private:
    // One round of the wait; returns the milliseconds it counts.
    ULONG WaitOneRound();

    HEV hevTimer_ = NULLHANDLE;
    HTIMER htimer_ = NULLHANDLE;
    bool timerRunning_ = false;
};

}  // namespace dravinst
