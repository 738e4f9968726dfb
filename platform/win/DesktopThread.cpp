#include "win/DesktopThread.h"

#include <unistd.h>

#include <cstdlib>
#include <future>
#include <mutex>
#include <thread>

#include "win/ThreadState.h"
#include "win/WindowManager.h"

namespace platform::win {
namespace {

struct DesktopThread {
    std::thread thread;
    HMQ queue = NULLHANDLE;
    pid_t process = 0;  // a forked child has no such thread to stop
};

DesktopThread& Instance() {
    static DesktopThread* instance = new DesktopThread;  // outlives the exit handlers that stop it
    return *instance;
}

void Attach(MessageQueue* queue) {
    auto& wm = WindowManager::Get();
    std::lock_guard lock(wm.lock);
    wm.desktop->queue = queue;
}

void Run(std::promise<HMQ>& ready) {
    const HAB hab = WinInitialize(0);
    const HMQ hmq = WinCreateMsgQueue(hab, 0);
    Attach(ThreadState::Current().queue.get());
    ready.set_value(hmq);
    QMSG qmsg;
    while (WinGetMsg(hab, &qmsg, NULLHANDLE, 0, 0)) WinDispatchMsg(hab, &qmsg);
    Attach(nullptr);
    WinDestroyMsgQueue(hmq);
    WinTerminate(hab);
}

void Stop() {
    DesktopThread& desktop = Instance();
    if (desktop.process != getpid() || !desktop.thread.joinable()) return;
    WinPostQueueMsg(desktop.queue, WM_QUIT, nullptr, nullptr);
    desktop.thread.join();
}

void Start() {
    WindowManager::Get();  // made before the exit handler is registered, so destroyed after it ran
    std::promise<HMQ> ready;
    DesktopThread& desktop = Instance();
    desktop.thread = std::thread(Run, std::ref(ready));
    desktop.queue = ready.get_future().get();
    desktop.process = getpid();
    std::atexit(Stop);
}

}  // namespace

void EnsureDesktopThread() {
    static std::once_flag once;
    std::call_once(once, Start);
}

}  // namespace platform::win
