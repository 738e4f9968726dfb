// The system input stream. The test driver (sim) or a presenter feeds raw pointer and key events here; the
// window manager turns them into WM_MOUSEMOVE, WM_BUTTONxDOWN/UP/DBLCLK, WM_CHORD, WM_CONTEXTMENU and WM_CHAR
// for the capture window, the window under the pointer or the focus window, posted as input to the queue of
// the thread that owns that window, and keeps the key-state table that WinGetKeyState reads.
#pragma once

#include "platform/types.h"

namespace platform {

struct KeyEvent {
    UCHAR scanCode = 0;     // hardware scan code; 0 = none (no KC_SCANCODE)
    USHORT virtualKey = 0;  // VK_*; 0 = none (no KC_VIRTUALKEY)
    USHORT character = 0;   // character code; 0 = none (no KC_CHAR)
    bool up = false;
};

class InputStream {
  public:
    // Pointer position in screen coordinates (origin bottom-left).
    static void MovePointer(LONG x, LONG y);
    // Buttons 1 to 3.
    static void Button(ULONG button, bool down);
    // A key press or release. KC_SHIFT/KC_CTRL/KC_ALT follow the key-state table of VK_SHIFT, VK_CTRL and
    // VK_ALT; KC_PREVDOWN is set for a press of a key that is already down (auto-repeat).
    static void Key(const KeyEvent& key);
};

}  // namespace platform
