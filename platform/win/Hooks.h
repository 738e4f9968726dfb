// Calling the hooks of each kind, each without any lock held.
#pragma once

#include "platform/win.h"

namespace platform::win {

class MessageQueue;
struct ThreadState;
struct Window;

// HK_SENDMSG hooks of the window's queue and system-wide ones, before a sent message reaches the window.
void CallSendMsgHooks(const Window* w, ULONG msg, MPARAM mp1, MPARAM mp2, bool interTask);
// HK_INPUT hooks as a posted or input message is handed out; TRUE from a hook swallows the message.
bool CallInputHooks(ThreadState& self, HMQ hmq, QMSG* qmsg, ULONG remove);
// HK_DESTROYWINDOW hooks for a window about to be destroyed.
void CallDestroyWindowHooks(HWND hwnd);

}  // namespace platform::win
