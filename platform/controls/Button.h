// The button class (WC_BUTTON): push buttons, auto check boxes and auto radio buttons, with text or an
// icon (BS_ICON, BS_MINIICON and the image of their control data).
#pragma once

#include "platform/types.h"

namespace platform::controls {

MRESULT ButtonProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

}  // namespace platform::controls
