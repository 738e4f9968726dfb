// The open sequence of the bar's view, on the desktop's thread: checks DRAVHOOK's release, makes the view's
// record, its end semaphore, an invisible frame and, as the frame's client, the agent window, whose
// creation starts the bar thread (AgentWindow.h). Every failure is shown in a box and releases what the
// earlier steps obtained.
#pragma once

#include "platform/wps.h"

// The frame of the new view, or null.
HWND OpenBarView(WPObject* somSelf);
