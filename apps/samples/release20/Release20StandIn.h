// A stand-in for release 2.0 of the bar, the separate program that the installation script detects and
// closes. While it runs it holds the named event semaphore "\SEM32\DravlenInstance" and owns a top-level
// window of class "Dravlen_KVW"; it ends its message loop on WM_QUIT (a framed one also when it is closed)
// and gives the semaphore up as it exits.
#pragma once

#include <functional>

#include "platform/types.h"

namespace release20 {

enum StandInResult : int {
    kEndedOnQuit = 0,
    kAlreadyRunning = 1,  // the semaphore is held elsewhere
    kNoWindow = 2,        // the window system refused the queue, the class or the window
};

enum class StandInWindow {
    Hidden,  // an invisible window of the class, as a program running in the background has
    Framed,  // a visible frame of the class with a title bar, which the user can close
};

// Runs the stand-in on the calling thread until its window's queue gets WM_QUIT. `onRunning` is called
// with the window once the semaphore is held and the window exists.
StandInResult RunStandIn(const std::function<void(HWND)>& onRunning,
                         StandInWindow appearance = StandInWindow::Hidden);

}  // namespace release20
