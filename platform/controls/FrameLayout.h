// Where the frame controls and the client go inside a frame of a given size.
#pragma once

#include "platform/types.h"

namespace platform::controls {

// The width of the frame's border, from its creation flags and style.
LONG FrameBorderWidth(HWND frame);
// Positions the frame controls and the client.
void FormatFrame(HWND frame);
// The rectangle inside the border and below the title row and menu: the client's place.
RECTL FrameClientRect(HWND frame);

}  // namespace platform::controls
