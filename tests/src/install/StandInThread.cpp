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
    hwnd_ = running.get();
}

StandInThread::~StandInThread() {
    if (!Ended()) WinPostMsg(hwnd_, WM_QUIT, MPVOID, MPVOID);
    thread_.join();
}

bool StandInThread::Ended() const {
    return end_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}
