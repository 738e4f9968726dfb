// Moving a frame by dragging its title bar and sizing it by dragging its border: the window pressed holds
// the pointer capture until the button is released, and each move repositions the frame by how far the
// pointer went. One drag at a time, as there is one pointer.
#pragma once

#include "platform/win.h"

namespace platform::controls {

// Which sides of the frame follow the pointer.
enum TrackEdges : ULONG {
    kTrackLeft = 1,
    kTrackRight = 2,
    kTrackBottom = 4,
    kTrackTop = 8,
    kTrackMove = kTrackLeft | kTrackRight | kTrackBottom | kTrackTop,
};

void StartTracking(HWND pressed, HWND frame, ULONG edges);
// On WM_MOUSEMOVE of `pressed`: repositions the frame; false when `pressed` is not dragging.
bool Track(HWND pressed);
// On WM_BUTTON1UP of `pressed`: the drag ends; false when `pressed` was not dragging.
bool EndTracking(HWND pressed);

// The sides of a frame of size `size` and border width `border` under point `pt` (frame coordinates).
ULONG BorderEdgesAt(POINTL pt, SIZEL size, LONG border);

}  // namespace platform::controls
