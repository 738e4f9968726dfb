#include "Release20StandIn.h"

#include "platform/dos.h"
#include "platform/win.h"
#include "platform/win_frame.h"

namespace release20 {
namespace {

constexpr char kInstanceSemaphoreName[] = "\\SEM32\\DravlenInstance";
constexpr char kWindowClassName[] = "Dravlen_KVW";
constexpr char kTitle[] = "Dravlen 2.0";
// Where the framed window stands, y upwards.
constexpr RECTL kFramedPlace{100, 100, 420, 220};
constexpr ULONG kFramedControls = FCF_TITLEBAR | FCF_SYSMENU | FCF_BORDER;

// The class as a frame: the frame's procedure, so that closing the window posts WM_QUIT as the frame does.
bool RegisterFramedClass(HAB hab) {
    CLASSINFO frame{};
    return WinQueryClassInfo(hab, WC_FRAME, &frame) &&
           WinRegisterClass(hab, kWindowClassName, frame.pfnWindowProc, frame.flClassStyle,
                            frame.cbWindowData);
}

HWND CreateFramedWindow() {
    FRAMECDATA controls{sizeof(FRAMECDATA), kFramedControls, 0, 0};
    const RECTL& r = kFramedPlace;
    return WinCreateWindow(HWND_DESKTOP, kWindowClassName, kTitle, WS_VISIBLE, r.xLeft, r.yBottom,
                           r.xRight - r.xLeft, r.yTop - r.yBottom, NULLHANDLE, HWND_TOP, 0, &controls,
                           nullptr);
}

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
    explicit MainWindow(StandInWindow appearance) {
        hab_ = WinInitialize(0);
        hmq_ = WinCreateMsgQueue(hab_, 0);
        if (hmq_ == NULLHANDLE) return;
        if (appearance == StandInWindow::Framed) {
            if (RegisterFramedClass(hab_)) hwnd_ = CreateFramedWindow();
        } else if (WinRegisterClass(hab_, kWindowClassName, WinDefWindowProc, 0, 0)) {
            hwnd_ = WinCreateWindow(HWND_DESKTOP, kWindowClassName, kTitle, 0, 0, 0, 0, 0, NULLHANDLE,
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

StandInResult RunStandIn(const std::function<void(HWND)>& onRunning, StandInWindow appearance) {
    InstanceSemaphore semaphore;
    if (!semaphore.Held()) return kAlreadyRunning;
    MainWindow window(appearance);
    if (window.Handle() == NULLHANDLE) return kNoWindow;
    onRunning(window.Handle());
    window.RunMessageLoop();
    return kEndedOnQuit;
}

}  // namespace release20
