// The release 2.0 stand-in running on a thread of the test process, on the test's desktop.
#pragma once

#include <future>
#include <thread>

#include "Release20StandIn.h"

class StandInThread {
  public:
    StandInThread();   // starts the stand-in and waits until its window exists (or it failed to start)
    ~StandInThread();  // tells it to quit if it still runs, and joins it
    StandInThread(const StandInThread&) = delete;
    StandInThread& operator=(const StandInThread&) = delete;

    HWND Window() const { return hwnd_; }
    // Whether the stand-in has ended.
    bool Ended() const;
    // How the stand-in ended; only once Ended answered true.
    release20::StandInResult Result() const { return result_; }

  private:
    std::promise<HWND> running_;
    std::promise<void> ended_;
    std::future<void> end_;
    HWND hwnd_ = NULLHANDLE;
    release20::StandInResult result_ = release20::kNoWindow;
    std::thread thread_;
};
