// A process joins an X display when its environment names one in DRAVLEN_DISPLAY: its desktop then lists
// the display's clients as foreign windows (see platform/README.md, "Native mode").
#pragma once

namespace platform::win {

// At its first call in the process, joins the display named by DRAVLEN_DISPLAY (if the variable is set)
// by loading the native module that lies beside this library; later calls, on any thread, do nothing.
void JoinDisplayIfAsked();

}  // namespace platform::win
