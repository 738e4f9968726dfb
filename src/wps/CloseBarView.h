// The close-down of the bar's view, on the desktop's thread, after WM_QUIT went to the bar window (or the
// bar thread reported a failure): waits at most 10000 ms for the bar thread to end (then kills it), shows
// a failure report that is still queued, clears fBarRunning, closes the end semaphore, takes the view off
// the object's use list, frees the record, and destroys the frame with the agent window. A killed bar
// thread is remembered (KilledBarThread.h) until it ends.
#pragma once

#include "wps/AgentViewData.h"

inline constexpr ULONG kBarThreadEndTimeout = 10000;  // ms

void CloseBarView(HWND hwndAgent, HWND hwndFrame, AgentViewData* data);
