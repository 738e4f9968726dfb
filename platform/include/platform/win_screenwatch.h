// Watching what our top-level windows show, for a window system that shows them itself (the native X
// thread): it hears at once that one of them was shown, hidden, moved, sized, restacked, made, destroyed or
// drawn, through an eventfd in its own poll, and so never has to look for changes on a timer.
#pragma once

namespace platform::win {

// Adds `eventFd` (an eventfd) to the watchers: after a change it becomes readable, once until the watcher
// calls ScreenChangesSeen. The watcher keeps the descriptor; UnwatchScreen before closing it.
void WatchScreen(int eventFd);
void UnwatchScreen(int eventFd);
// Drains `eventFd` and re-arms it: a change noted from now on makes it readable again. Call before looking
// at the windows, so that a change made while looking is not missed.
void ScreenChangesSeen(int eventFd);
// Something our top-level windows show may have changed.
void NoteScreenChange();

}  // namespace platform::win
