// Fixture of the window manager's tests: the test thread has an anchor block, a queue, the recorder class and
// the virtual clock; WindowThread runs a second thread with its own queue and recorder window.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <future>
#include <thread>

#include "ClockSignals.h"
#include "PlatformSignals.h"
#include "QueueTest.h"
#include "platform/clock.h"
#include "platform/sim.h"
#include "platform/win.h"

namespace wintest {

using namespace testsupport;

using WinTest = RecordingTest<>;

// A thread with its own anchor block and queue that creates one recorder window (or runs `setup` to create
// what it needs) and then runs its message loop until WM_QUIT.
class WindowThread {
  public:
    explicit WindowThread(std::function<HWND()> setup = [] {
        return CreateRecorder(HWND_DESKTOP, 1, 0, 0, 0, 0, 0);
    }) {
        std::promise<void> ready;
        auto started = ready.get_future();
        thread_ = std::thread([this, setup, &ready] {
            hab_ = WinInitialize(0);
            hmq_ = WinCreateMsgQueue(hab_, 0);
            hwnd_ = setup();
            ready.set_value();
            QMSG qmsg;
            while (WinGetMsg(hab_, &qmsg, NULLHANDLE, 0, 0)) WinDispatchMsg(hab_, &qmsg);
            if (!keepQueue_) WinDestroyMsgQueue(hmq_);
        });
        started.wait();
    }
    ~WindowThread() { Stop(); }

    // Ends the loop; with keepQueue the thread ends without destroying its queue or windows.
    void Stop(bool keepQueue = false) {
        if (!thread_.joinable()) return;
        keepQueue_ = keepQueue;
        WinPostQueueMsg(hmq_, WM_QUIT, nullptr, nullptr);
        thread_.join();
    }
    HWND Window() const { return hwnd_; }
    HMQ Queue() const { return hmq_; }
    std::thread::id Id() const { return thread_.get_id(); }

  private:
    std::thread thread_;
    HAB hab_ = NULLHANDLE;
    HMQ hmq_ = NULLHANDLE;
    HWND hwnd_ = NULLHANDLE;
    bool keepQueue_ = false;
};

}  // namespace wintest
