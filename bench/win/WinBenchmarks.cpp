// Hot paths of the window manager: sending on one thread, posting and retrieving, sending across threads,
// finding the window under a point among 1,000 top-level windows.
#include <benchmark/benchmark.h>

#include <future>
#include <thread>

#include "platform/win.h"

namespace {

MRESULT Answer(HWND, ULONG msg, MPARAM mp1, MPARAM) {
    return msg == WM_USER ? mp1 : nullptr;
}

// The calling thread's anchor block and queue, and the benchmark window class.
struct ThreadWindows {
    ThreadWindows() {
        hab = WinInitialize(0);
        hmq = WinCreateMsgQueue(hab, 0);
        WinRegisterClass(hab, "Bench", &Answer, 0, 0);
    }
    ~ThreadWindows() {
        WinDestroyMsgQueue(hmq);
        WinTerminate(hab);
    }
    HWND Create(LONG x = 0, LONG y = 0, LONG cx = 0, LONG cy = 0, ULONG style = 0) const {
        return WinCreateWindow(HWND_DESKTOP, "Bench", "", style, x, y, cx, cy, NULLHANDLE, HWND_TOP, 0,
                               nullptr, nullptr);
    }
    HAB hab;
    HMQ hmq;
};

void SendMsgSameThread(benchmark::State& state) {
    ThreadWindows t;
    const HWND w = t.Create();
    for (auto _ : state) benchmark::DoNotOptimize(WinSendMsg(w, WM_USER, MPFROMLONG(1), nullptr));
}
BENCHMARK(SendMsgSameThread);

void PostAndRetrieveOneThread(benchmark::State& state) {
    ThreadWindows t;
    const HWND w = t.Create();
    QMSG qmsg;
    for (auto _ : state) {
        WinPostMsg(w, WM_USER, nullptr, nullptr);
        WinPeekMsg(t.hab, &qmsg, NULLHANDLE, 0, 0, PM_REMOVE);
    }
}
BENCHMARK(PostAndRetrieveOneThread);

void SendMsgAcrossThreads(benchmark::State& state) {
    ThreadWindows t;
    std::promise<HWND> created;
    std::promise<HMQ> queue;
    std::thread owner([&] {
        ThreadWindows o;
        queue.set_value(o.hmq);
        created.set_value(o.Create());
        QMSG qmsg;
        while (WinGetMsg(o.hab, &qmsg, NULLHANDLE, 0, 0)) WinDispatchMsg(o.hab, &qmsg);
    });
    const HMQ ownerQueue = queue.get_future().get();
    const HWND w = created.get_future().get();
    for (auto _ : state) benchmark::DoNotOptimize(WinSendMsg(w, WM_USER, MPFROMLONG(1), nullptr));
    WinPostQueueMsg(ownerQueue, WM_QUIT, nullptr, nullptr);
    owner.join();
}
BENCHMARK(SendMsgAcrossThreads)->UseRealTime();

void WindowFromPointAmong1000(benchmark::State& state) {
    ThreadWindows t;
    // 1,000 visible top-level windows in a 40 x 25 grid of 25 x 30 cells; the point lies under the bottom
    // one.
    for (int i = 0; i < 1000; ++i) t.Create((i % 40) * 25, (i / 40) * 30, 25, 30, WS_VISIBLE);
    POINTL pt{5, 5};
    for (auto _ : state) benchmark::DoNotOptimize(WinWindowFromPoint(HWND_DESKTOP, &pt, FALSE));
}
BENCHMARK(WindowFromPointAmong1000);

}  // namespace
