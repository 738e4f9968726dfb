// RunUntilIdle and threads just started by DosCreateThread: a thread on its way to its queue keeps the
// window system busy; one that blocks in a platform wait without a queue does not.
#include <atomic>
#include <thread>

#include "WinTest.h"
#include "platform/dos.h"

namespace wintest {
namespace {

// Waits outside the platform until `go`, then makes a queue and a recorder window and runs its loop.
struct LateQueueThread {
    std::atomic<bool> go{false};
    std::atomic<HWND> window{NULLHANDLE};
    TID tid = 0;

    static void Main(THREADARG arg) {
        auto* self = reinterpret_cast<LateQueueThread*>(arg);
        while (!self->go.load()) std::this_thread::yield();
        const HAB hab = WinInitialize(0);
        const HMQ hmq = WinCreateMsgQueue(hab, 0);
        self->window = CreateRecorder(HWND_DESKTOP, 1, 0, 0, 0, 0, 0);
        QMSG qmsg;
        while (WinGetMsg(hab, &qmsg, NULLHANDLE, 0, 0)) WinDispatchMsg(hab, &qmsg);
        WinDestroyWindow(self->window);
        WinDestroyMsgQueue(hmq);
        WinTerminate(hab);
    }
};

TEST_F(WinTest, RunUntilIdleWaitsForAThreadThatHasNoQueueYet) {
    LateQueueThread thread;
    ASSERT_EQ(
        DosCreateThread(&thread.tid, &LateQueueThread::Main, reinterpret_cast<THREADARG>(&thread), 0, 0),
        NO_ERROR);
    EXPECT_FALSE(platform::sim::RunUntilIdle(100)) << "idle while a thread just started is still running";
    thread.go = true;
    EXPECT_TRUE(platform::sim::RunUntilIdle());
    const HWND made = thread.window.load();
    EXPECT_TRUE(made != NULLHANDLE && WinIsWindow(hab, made)) << "idle before the new thread made its window";
    WinPostMsg(made, WM_QUIT, nullptr, nullptr);
    EXPECT_EQ(DosWaitThread(&thread.tid, DCWW_WAIT), NO_ERROR);
}

TEST_F(WinTest, AThreadWaitingWithoutAQueueLeavesTheSystemIdle) {
    HEV sem = NULLHANDLE;
    ASSERT_EQ(DosCreateEventSem(nullptr, &sem, 0, FALSE), NO_ERROR);
    TID tid = 0;
    const auto wait = [](THREADARG arg) { DosWaitEventSem(static_cast<HEV>(arg), SEM_INDEFINITE_WAIT); };
    ASSERT_EQ(DosCreateThread(&tid, wait, THREADARG{sem}, 0, 0), NO_ERROR);
    EXPECT_TRUE(platform::sim::RunUntilIdle());
    DosPostEventSem(sem);
    EXPECT_EQ(DosWaitThread(&tid, DCWW_WAIT), NO_ERROR);
    DosCloseEventSem(sem);
}

}  // namespace
}  // namespace wintest
