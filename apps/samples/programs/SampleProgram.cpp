#include "SampleProgram.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "SampleIcon.h"
#include "TextClient.h"
#include "TextState.h"
#include "platform/gpi.h"
#include "platform/shl.h"
#include "platform/win.h"
#include "platform/win_frame.h"

namespace samples {
namespace {

// A seamless program's switch entry is a windowed DOS program's (the frame adds none of its own).
HSWITCH AddSeamlessEntry(HWND frame, const char* title) {
    SWCNTRL entry{};
    entry.hwnd = frame;
    entry.uchVisibility = SWL_VISIBLE;
    entry.fbJump = SWL_JUMPABLE;
    entry.bProgType = PROG_WINDOWEDVDM;
    std::memcpy(entry.szSwtitle, title, std::min(std::strlen(title), sizeof entry.szSwtitle - 1));
    return WinAddSwitchEntry(&entry);
}

// The thread's anchor block, queue, frame and icon, given up in reverse order.
class SampleWindow {
  public:
    explicit SampleWindow(const SampleDescription& sample)
        : state_{sample.text, std::string(sample.text).size(), sample.echoesKeys} {
        hab_ = WinInitialize(0);
        hmq_ = WinCreateMsgQueue(hab_, 0);
        if (hmq_ == NULLHANDLE || !TextClient::Register(hab_, sample)) return;
        ULONG flags = FCF_TITLEBAR | FCF_SYSMENU | FCF_SIZEBORDER | FCF_MINMAX;
        if (sample.inTaskList && sample.programFile == nullptr) flags |= FCF_TASKLIST;
        HWND client = NULLHANDLE;
        frame_ = WinCreateStdWindow(HWND_DESKTOP, 0, &flags, sample.clientClass, sample.title, 0, NULLHANDLE,
                                    0, &client);
        if (frame_ == NULLHANDLE) return;
        WinSetWindowPtr(client, kTextStateWord, &state_);
        if (sample.programFile != nullptr) {
            programFile_ = SampleProgramPath(sample.programFile);
            WinSetWindowPtr(client, QWL_USER, programFile_.data());
        } else {
            icon_ = CreateSampleIcon(sample.icon);
            WinSendMsg(frame_, WM_SETICON, MPFROMLONG(icon_), nullptr);
        }
        const RECTL& place = sample.place;
        WinSetWindowPos(frame_, HWND_TOP, place.xLeft, place.yBottom, place.xRight - place.xLeft,
                        place.yTop - place.yBottom,
                        SWP_MOVE | SWP_SIZE | SWP_SHOW | SWP_ZORDER | SWP_ACTIVATE);
        if (sample.programFile != nullptr && sample.inTaskList)
            entry_ = AddSeamlessEntry(frame_, sample.title);
    }
    ~SampleWindow() {
        if (entry_ != NULLHANDLE) WinRemoveSwitchEntry(entry_);
        if (frame_ != NULLHANDLE) WinDestroyWindow(frame_);
        if (icon_ != NULLHANDLE) WinDestroyPointer(icon_);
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
    std::string programFile_;
    HAB hab_ = NULLHANDLE;
    HMQ hmq_ = NULLHANDLE;
    HWND frame_ = NULLHANDLE;
    HPOINTER icon_ = NULLHANDLE;
    HSWITCH entry_ = NULLHANDLE;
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
