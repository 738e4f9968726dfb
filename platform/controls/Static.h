// The static class (WC_STATIC): text, icon, rectangles, frames and group boxes.
#pragma once

#include "platform/types.h"

namespace platform::controls {

MRESULT StaticProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

}  // namespace platform::controls
