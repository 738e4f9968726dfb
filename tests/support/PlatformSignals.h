// Waiting on the platform's own signals instead of sleeping: a test that must let another thread reach a
// wait, or let a message reach a queue, waits for exactly that.
#pragma once

#include <cstddef>

#include "platform/win.h"

namespace testsupport {

// Returns once more than `before` waits are inside the platform clock, that is once a waiter has taken its
// deadline and advancing the virtual clock will wake it. Take `before` from platform::Clock::WaitsInProgress
// ahead of starting the waiter.
void AwaitClockWaits(std::size_t before);
// Returns once a message sent to a window of `hmq` waits in that queue.
void AwaitSentMessage(HMQ hmq);

}  // namespace testsupport
