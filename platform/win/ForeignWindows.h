// Finding the ForeignWindow that a position call is handed to.
#pragma once

#include "platform/win_foreign.h"

namespace platform::win {

// The window's ForeignWindow, unless it has none or the calling thread mirrors foreign state.
ForeignWindow* ForeignWindowToAsk(HWND hwnd);

}  // namespace platform::win
