#include "StandInThread.h"

#include <chrono>

#include "platform/win.h"

StandInThread::StandInThread() : end_(ended_.get_future()) {
    std::future<HWND> running = running_.get_future();
    thread_ = std::thread([this] {
        bool announced = false;
        result_ = release20::RunStandIn([&](HWND hwnd) {
            running_.set_value(hwnd);
            announced = true;
        });
        if (!announced) running_.set_value(NULLHANDLE);
        ended_.set_value();
    });
    if (running.wait_for(std::chrono::seconds(10)) == std::future_status::ready) hwnd_ = running.get();
}

StandInThread::~StandInThread() {
    if (!WaitForEnd(0)) WinPostMsg(hwnd_, WM_QUIT, MPVOID, MPVOID);
    thread_.join();
}

bool StandInThread::WaitForEnd(int realTimeoutMs) {
    return end_.wait_for(std::chrono::milliseconds(realTimeoutMs)) == std::future_status::ready;
}
