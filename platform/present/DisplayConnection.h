// Opening a connection to an X display that the process survives losing.
#pragma once

#include <X11/Xlib.h>

namespace platform::present {

// XOpenDisplay, after making sure that a write to a server that has gone away fails with EPIPE (which Xlib
// takes to its I/O error handler, where the orderly shutdown starts) instead of ending the process with
// SIGPIPE. Null when the display cannot be opened.
Display* OpenDisplayConnection(const char* displayName);

}  // namespace platform::present
