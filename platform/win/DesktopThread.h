// The shell thread that owns the desktop's queue. Input over bare desktop (no other window under the
// pointer, no focus window for a key) is posted to it, so the input hooks see it like every other input, and
// its loop hands it to the desktop's default processing.
#pragma once

namespace platform::win {

// Starts the thread once per process, before the first input is routed; it ends when the process exits.
void EnsureDesktopThread();

}  // namespace platform::win
