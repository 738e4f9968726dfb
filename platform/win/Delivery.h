// Delivering messages to window procedures: directly on the owner thread, or by handing a SendRecord to the
// owner thread and waiting for its reply while answering messages sent to the waiting thread's own windows.
#pragma once

#include <functional>
#include <mutex>

#include "platform/win.h"
#include "win/SendRecord.h"

namespace platform::win {

class MessageQueue;
struct ThreadState;
struct Window;

// Calls the window's procedure on its owner thread (the calling one). `sent` runs the HK_SENDMSG hooks first.
MRESULT Deliver(Window* w, ULONG msg, MPARAM mp1, MPARAM mp2, bool sent, bool interTask);

// Sends to a window of another thread: `wmLock` (the window manager's lock, held) is released once the record
// is queued. Returns the reply, or 0 when the owner thread ends first.
MRESULT SendAcross(ThreadState& self, std::unique_lock<std::mutex>& wmLock, MessageQueue& receiver,
                   SendRecord& record);

// Runs `operation` on the thread that owns hwnd (at once when that is the caller) and returns its result;
// 0 with PMERR_INVALID_HWND when hwnd names no window.
MRESULT RunOnOwnerThread(HWND hwnd, std::function<MRESULT()> operation);

// Processes every message sent to the calling thread's queue; `lock` is the thread's mutex, held on entry
// and on return.
void ProcessSentMessages(ThreadState& self, std::unique_lock<std::mutex>& lock);

// Answers a record with `result` and wakes its sender.
void Complete(SendRecord* record, MRESULT result);

// Appends to a queue (posted or input) and wakes its thread; false when the queue is full or dead.
bool PostToQueue(MessageQueue& queue, const QMSG& qmsg, bool input);

// Wakes the thread of a queue so that it re-examines it (new paint, timer or state).
void WakeQueue(MessageQueue& queue);

// A queue message stamped with the current time and pointer position.
QMSG StampedMessage(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

}  // namespace platform::win
