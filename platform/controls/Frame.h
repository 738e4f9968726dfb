// The frame class (WC_FRAME): border, frame controls (title bar, system menu, min/max buttons, menu),
// client, icon, and the system commands that minimize, maximize, restore, hide and close it.
#pragma once

#include "platform/types.h"

namespace platform::controls {

MRESULT FrameProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

// The frame-creation flags a frame was created with (FCF_*), 0 for a window that is not a frame.
ULONG FrameCreateFlags(HWND hwnd);

}  // namespace platform::controls
