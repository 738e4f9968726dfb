// The sample programs, each on a thread of its own, started together and ended together.
#pragma once

#include <functional>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/types.h"

namespace host {

class SampleThreads {
  public:
    SampleThreads() = default;
    ~SampleThreads();
    SampleThreads(const SampleThreads&) = delete;
    SampleThreads& operator=(const SampleThreads&) = delete;

    // Starts the five sample programs, and the stand-in for release 2.0 when asked; returns the names of
    // those that did not start.
    std::vector<std::string> Start(bool withRelease20);
    // Posts WM_QUIT to every program that runs and waits for each thread to end.
    void Stop();
    std::size_t Running() const { return frames_.size(); }

  private:
    // Runs `program` on a new thread; it calls its argument with its window once running. False when the
    // program ended without a window.
    bool Launch(const std::function<void(const std::function<void(HWND)>&)>& program);

    std::vector<std::thread> threads_;
    std::vector<HWND> frames_;
};

}  // namespace host
