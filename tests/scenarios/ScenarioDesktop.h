// The desktop of the whole-system scenarios: the Window List, five programs with standard frames, the
// resource module and an agent window, on the virtual clock with a profile of the test's own; and the bar
// thread as the desktop object runs it. Steps settle in bounded rounds of idle checks.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <string>
#include <thread>

#include "RecordingWindow.h"
#include "bar/BarWindow.h"
#include "platform/sim.h"
#include "platform/win.h"

namespace scenario {

inline constexpr ULONG kPrograms = 5;
inline const char* const kTitles[kPrograms] = {"Editor - notes.txt", "Command window", "Mail", "Calculator",
                                               "Clock"};
inline constexpr UCHAR kScanCtrl = 0x1D;
inline constexpr UCHAR kScanAlt = 0x38;
inline constexpr UCHAR kScanEsc = 0x01;

// The bar thread as the desktop object runs it: a queue of 100 messages, the BarWindow, its message loop
// until WM_QUIT, and the BarWindow deleted afterwards.
class BarThread {
  public:
    BarThread(HMODULE hmodResources, HWND hwndAgent) : thread_([=, this] { Run(hmodResources, hwndAgent); }) {
        bar_ = ready_.get_future().get();
    }
    // The test's thread keeps answering what the bar thread sends to its frames until the bar thread ends.
    ~BarThread() {
        WinPostMsg(bar_->Window(), WM_QUIT, nullptr, nullptr);
        while (!ended_) platform::sim::RunUntilIdle();
        thread_.join();
    }
    BarWindow& Bar() const { return *bar_; }

  private:
    void Run(HMODULE hmodResources, HWND hwndAgent) {
        const HAB hab = WinInitialize(0);
        const HMQ hmq = WinCreateMsgQueue(hab, 100);
        BarWindow* bar = new BarWindow(hmodResources, hwndAgent);
        ready_.set_value(bar);
        QMSG qmsg{};
        while (WinGetMsg(hab, &qmsg, NULLHANDLE, 0, 0)) WinDispatchMsg(hab, &qmsg);
        delete bar;
        WinDestroyMsgQueue(hmq);
        WinTerminate(hab);
        ended_ = true;
    }

    std::promise<BarWindow*> ready_;
    std::atomic<bool> ended_{false};
    BarWindow* bar_ = nullptr;
    std::thread thread_;
};

class ScenarioDesktop : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    static constexpr int kIdleRounds = 50;

    // Lets every queue run until `settled` holds. An idle check can come while one thread has just handed
    // work to another, so it is repeated, a bounded number of times.
    template <typename Condition>
    static bool Settle(Condition settled) {
        for (int round = 0; round < kIdleRounds; ++round) {
            if (platform::sim::RunUntilIdle() && settled()) return true;
        }
        return false;
    }
    template <typename Condition>
    static bool MoveTo(LONG x, LONG y, Condition settled) {
        platform::sim::MovePointer(x, y);
        return Settle(settled);
    }
    static bool MoveTo(LONG x, LONG y) {
        return MoveTo(x, y, [] { return true; });
    }

    static bool IsTop(HWND hwnd) { return WinQueryWindow(HWND_DESKTOP, QW_TOP) == hwnd; }

    std::string profilePath;
    HAB hab = NULLHANDLE;
    HMQ hmq = NULLHANDLE;
    HMODULE hmodResources = NULLHANDLE;
    HWND hwndAgent = NULLHANDLE;
    HWND frames[kPrograms]{};
    testsupport::MessageLog log;
};

}  // namespace scenario
