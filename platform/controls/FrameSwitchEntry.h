// The switch entry of a frame created with FCF_TASKLIST: added with the frame, removed with it.
#pragma once

#include "platform/types.h"

namespace platform::controls {

void AddFrameSwitchEntry(HWND frame);
void RemoveFrameSwitchEntry(HWND frame);

}  // namespace platform::controls
