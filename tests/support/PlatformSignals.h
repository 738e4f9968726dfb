// Waiting on the window manager's own signals instead of sleeping: a test that must let a message reach a
// queue waits for exactly that. Waits on the clock are in ClockSignals.h.
#pragma once

#include "platform/win.h"

namespace testsupport {

// Returns once a message sent to a window of `hmq` waits in that queue.
void AwaitSentMessage(HMQ hmq);

}  // namespace testsupport
