// A thread-safe log of messages received by recording window procedures and hooks, each with its origin.
#pragma once

#include <initializer_list>
#include <mutex>
#include <set>
#include <vector>

#include "platform/win.h"

namespace testsupport {

// How a logged message reached its recorder.
enum class Origin : ULONG {
    kSent,     // sent to the window (WinSendMsg, or by the window manager itself)
    kPosted,   // taken from the queue: posted, input, WM_PAINT or WM_TIMER
    kHook,     // seen by a hook; for the destroy-window hook the entry is WM_DESTROY
    kDefault,  // sent while the recorder's own default processing (WinDefWindowProc) ran
};

struct LoggedMessage {
    HWND hwnd;
    ULONG msg;
    MPARAM mp1;
    MPARAM mp2;
    Origin origin = Origin::kSent;
};

class MessageLog {
  public:
    void Add(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2, Origin origin = Origin::kSent);
    // Messages that are not logged (for instance WM_PAINT in tests about something else).
    void Ignore(std::initializer_list<ULONG> msgs);
    std::vector<LoggedMessage> Take();
    void Clear();

  private:
    std::mutex mutex_;
    std::vector<LoggedMessage> entries_;
    std::set<ULONG> ignored_;
};

}  // namespace testsupport
