// A message (or an operation) sent from one thread to a window of another. Shared by the sender, which waits
// for the reply, and the receiver's queue, so that either may go away first: a sender that ends while it
// waits withdraws the record, and the receiver's reply then reaches nobody.
#pragma once

#include <functional>
#include <memory>
#include <mutex>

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

    std::mutex senderLock;          // guards `sender`
    ThreadState* sender = nullptr;  // null once the sender has gone
    MRESULT result = nullptr;       // guarded by the sender's mutex, like `done`
    bool done = false;

    static std::shared_ptr<SendRecord> Message(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
        auto record = std::make_shared<SendRecord>();
        record->hwnd = hwnd, record->msg = msg, record->mp1 = mp1, record->mp2 = mp2;
        return record;
    }
    static std::shared_ptr<SendRecord> Operation(HWND hwnd, std::function<MRESULT()> call) {
        auto record = std::make_shared<SendRecord>();
        record->hwnd = hwnd, record->call = std::move(call);
        return record;
    }
};

using SendRecordPtr = std::shared_ptr<SendRecord>;

}  // namespace platform::win
