#include "shell/WindowList.h"

#include "platform/shell_host.h"

namespace platform::shell {
namespace {

constexpr char kFrameClass[] = "WindowListFrame";
constexpr char kClientClass[] = "WindowList";

MRESULT FrameProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    if (msg == WM_QUERYFRAMEINFO) return MRFROMLONG(FI_FRAME);
    return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

// The frame (hidden, at the bottom of the z-order) and its client; the frame's handle, 0 on failure.
HWND CreateWindows(HAB hab) {
    // The client shows nothing yet: notifications are answered with 0 by the default procedure.
    if (!WinRegisterClass(hab, kFrameClass, FrameProc, 0, 0) ||
        !WinRegisterClass(hab, kClientClass, WinDefWindowProc, 0, 0)) {
        return NULLHANDLE;
    }
    const HWND frame = WinCreateWindow(HWND_DESKTOP, kFrameClass, "Window List", 0, 0, 0, 0, 0, NULLHANDLE,
                                       HWND_BOTTOM, 0, nullptr, nullptr);
    if (frame == NULLHANDLE) return NULLHANDLE;
    if (WinCreateWindow(frame, kClientClass, "", WS_VISIBLE, 0, 0, 0, 0, frame, HWND_TOP, FID_CLIENT, nullptr,
                        nullptr) == NULLHANDLE) {
        WinDestroyWindow(frame);
        return NULLHANDLE;
    }
    return frame;
}

}  // namespace

WindowList& WindowList::Get() {
    static WindowList instance;
    return instance;
}

bool WindowList::Start() {
    std::lock_guard lock(startStop_);
    if (client_.load() != NULLHANDLE) return true;
    if (DosCreateEventSem(nullptr, &ready_, 0, FALSE) != NO_ERROR) return false;
    const bool started =
        DosCreateThread(&thread_, ThreadMain, reinterpret_cast<THREADARG>(this), 0, 0) == NO_ERROR;
    if (started) DosWaitEventSem(ready_, SEM_INDEFINITE_WAIT);
    DosCloseEventSem(ready_);
    ready_ = NULLHANDLE;
    if (started && client_.load() == NULLHANDLE) DosWaitThread(&thread_, DCWW_WAIT);
    return client_.load() != NULLHANDLE;
}

void WindowList::Stop() {
    std::lock_guard lock(startStop_);
    if (client_.load() == NULLHANDLE) return;
    WinPostQueueMsg(queue_.load(), WM_QUIT, nullptr, nullptr);
    DosWaitThread(&thread_, DCWW_WAIT);
}

void WindowList::Notify(USHORT kind, HSWITCH hsw) const {
    const HWND client = client_.load();
    if (client != NULLHANDLE) WinSendMsg(client, WM_SWITCHLISTNOTIFY, MPFROM2SHORT(kind, 0), MPFROMLONG(hsw));
}

void WindowList::ThreadMain(THREADARG self) {
    reinterpret_cast<WindowList*>(self)->Run();
}

void WindowList::Run() {
    const HAB hab = WinInitialize(0);
    const HMQ hmq = WinCreateMsgQueue(hab, 0);
    const HWND frame = hmq != NULLHANDLE ? CreateWindows(hab) : NULLHANDLE;
    queue_ = hmq;
    client_ = WinWindowFromID(frame, FID_CLIENT);
    DosPostEventSem(ready_);
    if (frame != NULLHANDLE) {
        QMSG qmsg;
        while (WinGetMsg(hab, &qmsg, NULLHANDLE, 0, 0)) WinDispatchMsg(hab, &qmsg);
        client_ = NULLHANDLE;
        WinDestroyWindow(frame);
    }
    queue_ = NULLHANDLE;
    if (hmq != NULLHANDLE) WinDestroyMsgQueue(hmq);
    WinTerminate(hab);
}

bool StartWindowList() {
    return WindowList::Get().Start();
}

void StopWindowList() {
    WindowList::Get().Stop();
}

}  // namespace platform::shell
