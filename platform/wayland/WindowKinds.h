// What our top-level windows are to the compositor, by what the window system knows of them: a dialog
// (a frame with a title bar) is a toplevel; a menu, and a flyover (a plain window owned by another), may be
// a popup of the window its owner belongs to; the rest (the bar, the indicator, the cycle window) are
// layer surfaces.
#pragma once

#include "platform/types.h"

namespace platform::wayland {

enum class WindowKind { Dialog, Menu, Flyover, Plain };

WindowKind KindOf(HWND hwnd);
// The top-level window that `hwnd`'s owner is or lies in; NULLHANDLE when it has no owner, or its owner
// is part of itself.
HWND OwnerTopLevelOf(HWND hwnd);
// Whether the pointer on a screen edge may show `hwnd` (a plain window): one of its own, which no other
// window owns (the bar, the indicator); a flyover, owned, shows from its button.
bool ShowsAtAnEdge(HWND hwnd);

}  // namespace platform::wayland
