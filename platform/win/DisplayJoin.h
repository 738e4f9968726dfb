// A process joins an X display when its environment names one in DRAVLEN_DISPLAY: its desktop then lists
// the display's clients as foreign windows (see platform/README.md, "Native mode").
#pragma once

namespace platform::win {

// Joins the display named by DRAVLEN_DISPLAY, once per process, by loading the native module that lies
// beside this library. Does nothing without the variable, or when another thread is already joining.
void JoinDisplayIfAsked();

}  // namespace platform::win
