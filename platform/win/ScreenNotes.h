// What the window manager tells the screen's watchers (win_screenwatch.h) of a change of one of our
// windows, under the lock.
#pragma once

#include "platform/win_screenwatch.h"
#include "win/WindowManager.h"

namespace platform::win {

// Notes the change of window `w`. An owned top-level window that does not show and never showed (a flyover
// made at a show of the bar, most never shown) shows nothing on any screen: its changes are kept for the
// watcher's next look without waking it.
void NoteWindowChange(WindowManager& wm, Window* w, ScreenChange change);

}  // namespace platform::win
