// The two palette windows of the object desktop, one of each kind, and where they open.
#pragma once

#include "platform/types.h"
#include "platform/win_messages.h"

namespace platform::wps {

enum class PaletteKind : ULONG { Color = 1, Font = 2 };

// Sent to the object desktop's window so that a palette opens on the desktop's thread: mp1 is the
// PaletteKind; the result is the palette's frame.
inline constexpr ULONG WM_OPENPALETTE = WM_USER + 0x50;

// Opens the palette on the calling thread (or brings it to the top); its frame, or 0.
HWND OpenPaletteHere(PaletteKind kind);

}  // namespace platform::wps
