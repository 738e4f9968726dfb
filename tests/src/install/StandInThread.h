// The release 2.0 stand-in running on a thread of the test process, on the test's desktop.
#pragma once

#include <future>
#include <thread>

#include "Release20StandIn.h"

class StandInThread {
  public:
    StandInThread();   // starts the stand-in and waits (real time) until its window exists
    ~StandInThread();  // tells it to quit if it still runs, and joins it
    StandInThread(const StandInThread&) = delete;
    StandInThread& operator=(const StandInThread&) = delete;

    HWND Window() const { return hwnd_; }
    // Waits (real time) for the stand-in to end; false when it still runs after `realTimeoutMs`.
    bool WaitForEnd(int realTimeoutMs);
    // How the stand-in ended; only after WaitForEnd answered true.
    release20::StandInResult Result() const { return result_; }

  private:
    std::promise<HWND> running_;
    std::promise<void> ended_;
    std::future<void> end_;
    HWND hwnd_ = NULLHANDLE;
    release20::StandInResult result_ = release20::kNoWindow;
    std::thread thread_;
};
