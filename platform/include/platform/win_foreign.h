// Top-level windows that stand for windows of another window system (the real clients of a native
// desktop). Position calls on such a window are not applied by the window manager: they are handed to its
// ForeignWindow, which asks the other system; WinQueryClassName answers the class the other system knows it
// by. What the other system then does is mirrored onto the window
// by a thread inside a MirrorForeignState scope, where position calls apply as for any window.
#pragma once

#include <string>

#include "platform/types.h"

namespace platform::win {

class ForeignWindow {
  public:
    virtual ~ForeignWindow() = default;
    // Asks the other system for what a WinSetWindowPos of `hwnd` with these arguments asks; true when the
    // request could be made.
    virtual bool RequestPosition(HWND hwnd, HWND hwndInsertBehind, ULONG fl) = 0;
    // The class the other system gives `hwnd`'s window, which WinQueryClassName answers; empty to answer
    // the class the window was created with.
    virtual std::string ClassName(HWND hwnd) const = 0;
};

// Hands the position calls of top-level window `hwnd` to `foreign` (null gives them back to the window
// manager). False when `hwnd` is not a window.
bool SetForeignWindow(HWND hwnd, ForeignWindow* foreign);
// Whether `hwnd` stands for a window of another system.
bool IsForeignWindow(HWND hwnd);

// While one lives on a thread, that thread's position calls on foreign windows apply directly.
class MirrorForeignState {
  public:
    MirrorForeignState();
    ~MirrorForeignState();
    MirrorForeignState(const MirrorForeignState&) = delete;
    MirrorForeignState& operator=(const MirrorForeignState&) = delete;
};

}  // namespace platform::win
