// The title-bar class (WC_TITLEBAR): shows its frame's title in the active or inactive colours, activates
// the frame when clicked, maximizes or restores it on a double click, and keeps the document atom.
#pragma once

#include "platform/types.h"

namespace platform::controls {

MRESULT TitleBarProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

}  // namespace platform::controls
