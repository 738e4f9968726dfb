// The MM_* messages of a menu window: inserting, querying and changing items.
#pragma once

#include "controls/MenuModel.h"

namespace platform::controls {

// Answers an MM_* message; `handled` is false for any other message.
MRESULT MenuItemMessage(HWND hwnd, MenuState& state, ULONG msg, MPARAM mp1, MPARAM mp2, bool& handled);

}  // namespace platform::controls
