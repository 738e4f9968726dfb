// Watching what our top-level windows show, for a window system that shows them itself (the native X
// thread): it hears at once that one of them was shown, hidden, moved, sized, restacked, made, destroyed or
// drawn, through an eventfd in its own poll, and so never has to look for changes on a timer. It also
// hears which windows changed, so that it looks at those alone.
#pragma once

#include <vector>

#include "platform/types.h"

namespace platform::win {

// What a change may have changed besides the window's picture and place.
enum class ScreenChange {
    Unseen,     // a window that shows nothing and never did: kept for the next look, without waking anyone
    Drawn,      // the window's picture, place or size
    Restacked,  // also the order of the shown top-level windows, or which of them show
};

// What changed since a watcher's last look.
struct ScreenChanges {
    // The windows noted, each once: top-level windows, or windows that drew into their top-level window's
    // surface. A handle may no longer be a window (it was destroyed).
    std::vector<HWND> windows;
    bool restacked = false;
};

// Adds `eventFd` (an eventfd) to the watchers: after a change it becomes readable, once until the watcher
// calls ScreenChangesSeen. The watcher keeps the descriptor; UnwatchScreen before closing it.
void WatchScreen(int eventFd);
void UnwatchScreen(int eventFd);
// Drains `eventFd`, re-arms it and answers what changed since the last call: a change noted from now on
// makes it readable again. Call before looking at the windows, so that a change made while looking is not
// missed.
ScreenChanges ScreenChangesSeen(int eventFd);
// Something `hwnd` shows may have changed: a top-level window, or a window drawn in one.
void NoteScreenChange(HWND hwnd, ScreenChange change);

}  // namespace platform::win
