// What each X window of ours says it is, so that window managers, compositors and tools can tell them apart:
// WM_CLASS ("dravlen" and the platform window's class), _NET_WM_PID, WM_CLIENT_MACHINE and the EWMH window
// type that fits what the window is. The type follows from the window alone: a titled frame is a dialog when
// it has an owner or a dialog border, else a normal window; a menu is a popup menu; a frame without a title
// bar (the cycle window) a utility window; a plain window owned by another (a flyover) a tooltip; a plain
// window of its own a dock (the bar, the indicator), or the desktop when it covers the screen.
#pragma once

#include <X11/Xlib.h>

#include <array>
#include <cstddef>
#include <string>

#include "platform/types.h"

namespace platform::native {

enum class OwnWindowType { Normal, Dialog, Utility, PopupMenu, Tooltip, Dock, Desktop };
inline constexpr std::size_t kOwnWindowTypes = static_cast<std::size_t>(OwnWindowType::Desktop) + 1;

// What the X side needs to know of one of our top-level windows, read at once from the window manager's
// table (never by asking the window's thread, which may be busy).
struct OwnWindowFacts {
    std::string className;  // as WM_CLASS gives it: a frame's numbered class is named after its client
    bool isFrame = false;   // of a frame class, or with a client
    bool isMenu = false;
    bool managed = false;  // a frame with a title bar
    bool sizable = false;  // a frame with a sizing border
    bool dialogBorder = false;
    bool coversScreen = false;
    HWND ownerTopLevel = NULLHANDLE;  // the top-level window of its owner, 0 for none
};

OwnWindowFacts FactsOf(HWND hwnd);
OwnWindowType TypeOf(const OwnWindowFacts& facts);
// Whether the window's X window is made with the window rather than at its first show, so that tools find
// it before: a plain window of its own (the bar, the indicator). Owned ones (the flyovers, made afresh at
// each show of the bar, most never shown) get theirs when they first show.
bool MadeAtCreation(const OwnWindowFacts& facts);

// WM_CLASS, _NET_WM_PID, WM_CLIENT_MACHINE and _NET_WM_WINDOW_TYPE on a new X window.
class WindowIdentity {
  public:
    explicit WindowIdentity(Display* display);
    void Describe(Window window, const OwnWindowFacts& facts) const;

  private:
    Display* display_;
    Atom windowType_;
    Atom pid_;
    std::array<Atom, kOwnWindowTypes> types_{};  // by OwnWindowType
};

}  // namespace platform::native
