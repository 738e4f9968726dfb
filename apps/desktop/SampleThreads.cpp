#include "SampleThreads.h"

#include "Release20StandIn.h"
#include "SampleProgram.h"
#include "platform/win.h"

namespace host {

SampleThreads::~SampleThreads() {
    Stop();
}

std::vector<std::string> SampleThreads::Start(bool withRelease20) {
    std::vector<std::string> failed;
    for (const samples::SampleDescription& sample : samples::SamplePrograms()) {
        const bool started = Launch(
            [&sample](const std::function<void(HWND)>& onRunning) { samples::RunSample(sample, onRunning); });
        if (!started) failed.emplace_back(sample.name);
    }
    if (withRelease20) {
        const bool started =
            Launch([](const std::function<void(HWND)>& onRunning) { release20::RunStandIn(onRunning); });
        if (!started) failed.emplace_back("release20");
    }
    return failed;
}

bool SampleThreads::Launch(const std::function<void(const std::function<void(HWND)>&)>& program) {
    auto running = std::make_shared<std::promise<HWND>>();
    std::future<HWND> window = running->get_future();
    threads_.emplace_back([program, running] {
        bool announced = false;
        program([&](HWND hwnd) {
            announced = true;
            running->set_value(hwnd);
        });
        if (!announced) running->set_value(NULLHANDLE);
    });
    const HWND frame = window.get();
    if (frame == NULLHANDLE) return false;
    frames_.push_back(frame);
    return true;
}

void SampleThreads::Stop() {
    for (HWND frame : frames_) WinPostMsg(frame, WM_QUIT, MPVOID, MPVOID);
    for (std::thread& thread : threads_) thread.join();
    frames_.clear();
    threads_.clear();
}

}  // namespace host
