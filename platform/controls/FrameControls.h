// The frame controls a frame's creation flags ask for: title bar, system menu, min/max buttons and menu.
#pragma once

#include "platform/types.h"

namespace platform::controls {

void CreateFrameControls(HWND frame, ULONG createFlags, HMODULE hmod, ULONG idResources);

}  // namespace platform::controls
