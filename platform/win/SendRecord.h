// A message (or an operation) sent from one thread to a window of another, waiting on the sender's stack.
#pragma once

#include <functional>

#include "platform/win.h"

namespace platform::win {

struct ThreadState;

struct SendRecord {
    HWND hwnd = NULLHANDLE;
    ULONG msg = 0;
    MPARAM mp1 = nullptr;
    MPARAM mp2 = nullptr;
    // When set, the owner thread runs this instead of delivering a message (an operation that must run on
    // the window's own thread, such as destroying it).
    std::function<MRESULT()> call;
    ThreadState* sender = nullptr;
    MRESULT result = nullptr;
    bool done = false;  // guarded by the sender's mutex
};

}  // namespace platform::win
