// Update rectangles: what each window still has to paint. Both functions run under the window manager's lock;
// `toWake` collects the queues whose threads must be woken (with WakeQueue) after the lock is released.
#pragma once

#include <vector>

#include "platform/win.h"

namespace platform::win {

class MessageQueue;
struct Window;

// Adds `rect` (window coordinates) to the update rectangle of w, and of its children when asked or when w
// does not clip them (WS_CLIPCHILDREN); only windows that are showing collect updates.
void AddUpdate(Window* w, const RECTL& rect, bool includeChildren, std::vector<MessageQueue*>& toWake);
void ClearUpdate(Window* w);

}  // namespace platform::win
