#include "PlatformSignals.h"

#include <thread>

#include "platform/clock.h"
#include "platform/sim.h"

namespace testsupport {

void AwaitClockWaits(std::size_t before) {
    while (platform::Clock::WaitsInProgress() <= before) std::this_thread::yield();
}

void AwaitSentMessage(HMQ hmq) {
    while (!platform::sim::SentMessageWaiting(hmq)) std::this_thread::yield();
}

}  // namespace testsupport
