#include "PlatformSignals.h"

#include <thread>

#include "platform/sim.h"

namespace testsupport {

void AwaitSentMessage(HMQ hmq) {
    while (!platform::sim::SentMessageWaiting(hmq)) std::this_thread::yield();
}

}  // namespace testsupport
