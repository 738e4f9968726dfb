// Turns SIGINT, SIGTERM and SIGHUP into an orderly stop: while it lives, a thread of its own waits for them
// and calls `stop` once, so that Ctrl+C ends the desktop the way closing its window does.
#pragma once

#include <functional>
#include <thread>

namespace host {

class StopOnSignals {
  public:
    // Blocks the signals in the calling thread (and the threads it starts from now on).
    explicit StopOnSignals(std::function<void()> stop);
    ~StopOnSignals();
    StopOnSignals(const StopOnSignals&) = delete;
    StopOnSignals& operator=(const StopOnSignals&) = delete;

  private:
    std::thread waiter_;
};

}  // namespace host
