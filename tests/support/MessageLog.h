// A thread-safe log of messages received by recording window procedures and hooks.
#pragma once

#include <initializer_list>
#include <mutex>
#include <set>
#include <vector>

#include "platform/win.h"

namespace testsupport {

struct LoggedMessage {
    HWND hwnd;
    ULONG msg;
    MPARAM mp1;
    MPARAM mp2;
};

class MessageLog {
  public:
    void Add(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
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
