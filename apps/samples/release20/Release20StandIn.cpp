#include "Release20StandIn.h"

#include "platform/dos.h"
#include "platform/win.h"

namespace release20 {
namespace {

constexpr char kInstanceSemaphoreName[] = "\\SEM32\\DravlenInstance";
constexpr char kWindowClassName[] = "Dravlen_KVW";

// Holds the named semaphore for as long as it lives.
class InstanceSemaphore {
  public:
    InstanceSemaphore() {
        if (DosCreateEventSem(kInstanceSemaphoreName, &hev_, DC_SEM_SHARED, FALSE) != NO_ERROR)
            hev_ = NULLHANDLE;
    }
    ~InstanceSemaphore() {
        if (hev_ != NULLHANDLE) DosCloseEventSem(hev_);
    }
    InstanceSemaphore(const InstanceSemaphore&) = delete;
    InstanceSemaphore& operator=(const InstanceSemaphore&) = delete;
    bool Held() const { return hev_ != NULLHANDLE; }

  private:
    HEV hev_ = NULLHANDLE;
};

// The thread's anchor block, message queue and top-level window, given up in reverse order.
class MainWindow {
  public:
    MainWindow() {
        hab_ = WinInitialize(0);
        hmq_ = WinCreateMsgQueue(hab_, 0);
        if (hmq_ != NULLHANDLE && WinRegisterClass(hab_, kWindowClassName, WinDefWindowProc, 0, 0)) {
            hwnd_ = WinCreateWindow(HWND_DESKTOP, kWindowClassName, "Dravlen 2.0", 0, 0, 0, 0, 0, NULLHANDLE,
                                    HWND_TOP, 0, nullptr, nullptr);
        }
    }
    ~MainWindow() {
        if (hwnd_ != NULLHANDLE) WinDestroyWindow(hwnd_);
        if (hmq_ != NULLHANDLE) WinDestroyMsgQueue(hmq_);
        if (hab_ != NULLHANDLE) WinTerminate(hab_);
    }
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    HWND Handle() const { return hwnd_; }

    void RunMessageLoop() {
        QMSG qmsg;
        while (WinGetMsg(hab_, &qmsg, NULLHANDLE, 0, 0)) WinDispatchMsg(hab_, &qmsg);
    }

  private:
    HAB hab_ = NULLHANDLE;
    HMQ hmq_ = NULLHANDLE;
    HWND hwnd_ = NULLHANDLE;
};

}  // namespace

StandInResult RunStandIn(const std::function<void(HWND)>& onRunning) {
    InstanceSemaphore semaphore;
    if (!semaphore.Held()) return kAlreadyRunning;
    MainWindow window;
    if (window.Handle() == NULLHANDLE) return kNoWindow;
    onRunning(window.Handle());
    window.RunMessageLoop();
    return kEndedOnQuit;
}

}  // namespace release20
