// Turns SIGINT, SIGTERM and SIGHUP into an orderly stop: while it lives, a thread of its own waits for them
// and calls `stop` at the first, so that Ctrl+C ends the desktop the way closing its window does, and
// `stopAtOnce` at the second, for a user who will not wait for the orderly end. The signals must be blocked
// (BlockStopSignals) before the process starts any thread, or one of those gets them instead.
#pragma once

#include <functional>
#include <thread>

namespace host {

// Blocks the signals in the calling thread and in every thread it starts from now on.
void BlockStopSignals();

class StopOnSignals {
  public:
    StopOnSignals(std::function<void()> stop, std::function<void()> stopAtOnce);
    ~StopOnSignals();
    StopOnSignals(const StopOnSignals&) = delete;
    StopOnSignals& operator=(const StopOnSignals&) = delete;

  private:
    std::thread waiter_;
};

}  // namespace host
