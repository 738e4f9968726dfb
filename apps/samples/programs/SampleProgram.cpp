#include "SampleProgram.h"

#include "TextClient.h"
#include "TextState.h"
#include "platform/win.h"
#include "platform/win_frame.h"

namespace samples {
namespace {

// The thread's anchor block, queue and frame, given up in reverse order.
class SampleWindow {
  public:
    explicit SampleWindow(const SampleDescription& sample)
        : state_{sample.text, std::string(sample.text).size(), sample.echoesKeys} {
        hab_ = WinInitialize(0);
        hmq_ = WinCreateMsgQueue(hab_, 0);
        if (hmq_ == NULLHANDLE || !TextClient::Register(hab_, sample)) return;
        ULONG flags = FCF_TITLEBAR | FCF_SYSMENU | FCF_SIZEBORDER | FCF_MINMAX;
        if (sample.inTaskList) flags |= FCF_TASKLIST;
        HWND client = NULLHANDLE;
        frame_ = WinCreateStdWindow(HWND_DESKTOP, 0, &flags, sample.clientClass, sample.title, 0, NULLHANDLE,
                                    0, &client);
        if (frame_ == NULLHANDLE) return;
        WinSetWindowPtr(client, QWL_USER, &state_);
        const RECTL& place = sample.place;
        WinSetWindowPos(frame_, HWND_TOP, place.xLeft, place.yBottom, place.xRight - place.xLeft,
                        place.yTop - place.yBottom,
                        SWP_MOVE | SWP_SIZE | SWP_SHOW | SWP_ZORDER | SWP_ACTIVATE);
    }
    ~SampleWindow() {
        if (frame_ != NULLHANDLE) WinDestroyWindow(frame_);
        if (hmq_ != NULLHANDLE) WinDestroyMsgQueue(hmq_);
        if (hab_ != NULLHANDLE) WinTerminate(hab_);
    }
    SampleWindow(const SampleWindow&) = delete;
    SampleWindow& operator=(const SampleWindow&) = delete;

    HWND Frame() const { return frame_; }

    void RunMessageLoop() {
        QMSG qmsg;
        while (WinGetMsg(hab_, &qmsg, NULLHANDLE, 0, 0)) WinDispatchMsg(hab_, &qmsg);
    }

  private:
    TextState state_;
    HAB hab_ = NULLHANDLE;
    HMQ hmq_ = NULLHANDLE;
    HWND frame_ = NULLHANDLE;
};

}  // namespace

bool RunSample(const SampleDescription& sample, const std::function<void(HWND)>& onRunning) {
    SampleWindow window(sample);
    if (window.Frame() == NULLHANDLE) return false;
    onRunning(window.Frame());
    window.RunMessageLoop();
    return true;
}

}  // namespace samples
