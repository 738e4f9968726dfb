// DRAVINST in an interpreter embedded in the process that hosts the desktop (RexxStart in the test process):
// there dravlenClose20 finds release 2.0's window and tells it to quit. The clock is virtual.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "ClockDriver.h"
#include "EmbeddedRexx.h"
#include "PrivateRuntimeFolder.h"
#include "StandInThread.h"
#include "platform/clock.h"
#include "platform/dos.h"
#include "platform/sim.h"
#include "platform/win.h"

namespace {

constexpr char kInstanceSemaphoreName[] = "\\SEM32\\DravlenInstance";
constexpr ULONG kTimerPeriod = 250;

bool SemaphoreIsFree() {
    HEV hev = NULLHANDLE;
    if (DosCreateEventSem(kInstanceSemaphoreName, &hev, DC_SEM_SHARED, FALSE) != NO_ERROR) return false;
    DosCloseEventSem(hev);
    return true;
}

class DravinstEmbedded : public ::testing::Test {
  protected:
    void SetUp() override { platform::sim::UseVirtualClock(true); }
    void TearDown() override { platform::sim::UseVirtualClock(false); }

    // Starts close20.rexx on a thread of its own; `done` turns true when it has returned.
    void StartClose20() { Start(std::string(REXX_SCRIPTS) + "/close20.rexx"); }

    void Start(const std::string& script) {
        rexx_ = std::thread([this, script] {
            rexxTid_ = DosQueryThreadId();
            answer_ = RunRexxInProcess(script, DRAVINST_MODULE);
            done_ = true;
        });
    }

    // Returns once the stand-in has ended or the script has returned, whichever comes first; the clock
    // stands still meanwhile, so only WM_QUIT can end the stand-in.
    void AwaitStandInEndOrReturn(const StandInThread& standIn) const {
        while (!standIn.Ended() && !done_) std::this_thread::yield();
    }

    // Returns once the script has returned or its thread is blocked in a platform wait, which would never
    // end while the clock stands still. True when it returned.
    bool ReturnedWithoutWaiting() const {
        while (!done_ && !platform::Clock::IsWaiting(rexxTid_)) std::this_thread::yield();
        return done_;
    }

    PrivateRuntimeFolder runtime_;
    std::thread rexx_;
    std::atomic<TID> rexxTid_ = 0;
    std::atomic<bool> done_ = false;
    std::string answer_;
};

// The test thread as a window-system thread: its queue, and top-level windows of classes it names.
class TestThreadWindows {
  public:
    TestThreadWindows() : hab_(WinInitialize(0)), hmq_(WinCreateMsgQueue(hab_, 0)) {}
    ~TestThreadWindows() {
        for (HWND hwnd : windows_) WinDestroyWindow(hwnd);
        WinDestroyMsgQueue(hmq_);
        WinTerminate(hab_);
    }
    TestThreadWindows(const TestThreadWindows&) = delete;
    TestThreadWindows& operator=(const TestThreadWindows&) = delete;

    HWND Create(const char* className) {
        WinRegisterClass(hab_, className, WinDefWindowProc, 0, 0);
        const HWND hwnd = WinCreateWindow(HWND_DESKTOP, className, "", 0, 0, 0, 0, 0, NULLHANDLE, HWND_TOP, 0,
                                          nullptr, nullptr);
        if (hwnd != NULLHANDLE) windows_.push_back(hwnd);
        return hwnd;
    }
    // Whether WM_QUIT was posted to one of these windows (to this thread's queue).
    bool GotQuit() const {
        QMSG qmsg;
        return WinPeekMsg(hab_, &qmsg, NULLHANDLE, WM_QUIT, WM_QUIT, PM_REMOVE);
    }

  private:
    HAB hab_;
    HMQ hmq_;
    std::vector<HWND> windows_;
};

TEST_F(DravinstEmbedded, Close20TellsTheRunningReleaseToQuitAndReturnsAfterAFewTimerPeriods) {
    // Windows whose class names only begin like release 2.0's, below and above its window.
    TestThreadWindows others;
    ASSERT_NE(others.Create("Dravlen_KVW2"), NULLHANDLE);
    StandInThread standIn;
    ASSERT_NE(standIn.Window(), NULLHANDLE);
    ASSERT_NE(others.Create("Dravlen_KVWX"), NULLHANDLE);

    StartClose20();
    AwaitStandInEndOrReturn(standIn);
    const bool standInEnded = standIn.Ended();
    const ULONG waited = DriveClockUntil(done_, kTimerPeriod, rexxTid_);
    rexx_.join();

    EXPECT_TRUE(standInEnded) << "the stand-in's window got no WM_QUIT";
    EXPECT_EQ(standIn.Result(), release20::kEndedOnQuit);
    EXPECT_EQ(answer_, "1");
    // A few timer periods at most (the clock may run on a little before the timer starts), not 5 seconds.
    EXPECT_LE(waited, 8 * kTimerPeriod) << "dravlenClose20 went on waiting after release 2.0 had ended";
    EXPECT_TRUE(SemaphoreIsFree());
    EXPECT_FALSE(others.GotQuit()) << "WM_QUIT went to a window of another class";
}

TEST_F(DravinstEmbedded, Close20WithoutTheSemaphoreReturnsZeroAtOnceAndLeavesTheWindowAlone) {
    // A window of release 2.0's class, but nobody holds the semaphore: release 2.0 does not run.
    TestThreadWindows windows;
    ASSERT_NE(windows.Create("Dravlen_KVW"), NULLHANDLE);

    // The clock stands still: any wait would never end.
    StartClose20();
    const bool returned = ReturnedWithoutWaiting();
    if (!returned) DriveClockUntil(done_, kTimerPeriod, rexxTid_);
    rexx_.join();

    EXPECT_TRUE(returned) << "dravlenClose20 waited";
    EXPECT_EQ(answer_, "0");
    EXPECT_FALSE(windows.GotQuit()) << "WM_QUIT was posted";
    EXPECT_TRUE(SemaphoreIsFree());
}

TEST_F(DravinstEmbedded, InstallationScriptClosesTheRunningRelease) {
    // The script loads the package by its name, which the dynamic loader matches with the module already
    // in the process.
    void* module = dlopen(DRAVINST_MODULE, RTLD_NOW);
    ASSERT_NE(module, nullptr) << dlerror();
    StandInThread standIn;
    ASSERT_NE(standIn.Window(), NULLHANDLE);

    Start(INSTALL_SCRIPT);
    AwaitStandInEndOrReturn(standIn);
    const bool standInEnded = standIn.Ended();
    DriveClockUntil(done_, kTimerPeriod, rexxTid_);
    rexx_.join();
    dlclose(module);

    EXPECT_TRUE(standInEnded);
    EXPECT_EQ(answer_, "0") << "the script's exit status";
    EXPECT_TRUE(SemaphoreIsFree());
}

}  // namespace
