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

// How a message reaches a procedure: handed out by the queue and dispatched, or sent. Sent messages pass
// the HK_SENDMSG hooks first, which are told whether the sender is another thread.
enum class Delivery { Dispatched, SentInThread, SentAcross };

// Calls the window's procedure on its owner thread (the calling one).
MRESULT Deliver(Window* w, ULONG msg, MPARAM mp1, MPARAM mp2, Delivery how);

// The one send path: delivers the record's message (or runs its operation) on the thread that owns its
// window, at once when that is the caller, else by queueing the record and waiting for the reply while
// answering messages sent to the caller. 0 with PMERR_INVALID_HWND when the window does not exist; 0 when
// its owner thread ends first.
MRESULT SendToOwner(const SendRecordPtr& record);

// Runs `operation` on the thread that owns hwnd and returns its result.
MRESULT RunOnOwnerThread(HWND hwnd, std::function<MRESULT()> operation);

// Processes every message sent to the calling thread's queue; `lock` is the thread's mutex, held on entry
// and on return.
void ProcessSentMessages(ThreadState& self, std::unique_lock<std::mutex>& lock);

// Answers a record with `result` and wakes its sender, if it still waits.
void Complete(const SendRecordPtr& record, MRESULT result);

// Appends to a queue (posted or input) and wakes its thread; false when the queue is full or dead.
bool PostToQueue(MessageQueue& queue, const QMSG& qmsg, bool input);

// Wakes the thread of a queue so that it re-examines it (new paint, timer or state).
void WakeQueue(MessageQueue& queue);

// A queue message stamped with the current time and pointer position.
QMSG StampedMessage(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

}  // namespace platform::win
