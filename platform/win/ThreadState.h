// What the window manager keeps per thread: the anchor block, the message queue, the error information and
// the mutex and condition variable that every wait of the thread uses (they also guard its queue).
#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/win.h"
#include "platform/win_fail.h"
#include "win/ErrorState.h"
#include "win/MessageQueue.h"
#include "win/SendRecord.h"

namespace platform::win {

using platform::Fail;  // every failing call of the window manager reports through it

struct Window;

struct ThreadState {
    std::mutex mutex;
    std::condition_variable cv;
    HAB hab = NULLHANDLE;
    std::unique_ptr<MessageQueue> queue;
    ErrorState error;
    int inSend = 0;  // depth of messages from other threads being processed
    // The procedures running on this thread, innermost last: a window's procedure, or a message sent from
    // another thread being answered. Kept so that a resume to a saved point can undo what it skips.
    struct Frame {
        Window* window;
        SendRecordPtr answering;
    };
    std::vector<Frame> frames;
    bool waiting = false;  // blocked waiting for messages (guarded by mutex)
    // While waiting: the messages the wait accepts; null when it accepts only messages sent to the thread.
    const MessageFilter* waitFilter = nullptr;
    ULONG lastMsgTime = 0;  // time and pointer position of the last message retrieved
    POINTL lastMsgPos{0, 0};
    // The message WinDispatchMsg is handing to a procedure, until a test's recorder claims it as posted.
    std::optional<QMSG> dispatching;

    ThreadState();
    ~ThreadState();

    // The calling thread's state, created on first use and cleaned up when the thread ends.
    static ThreadState& Current();
    static ThreadState* CurrentIfAny();
};

}  // namespace platform::win
