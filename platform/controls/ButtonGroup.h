// Groups of controls among siblings: a group starts at a window with WS_GROUP and runs, in sibling order,
// up to the next one. Radio buttons and the dialog's arrow keys move within a group.
#pragma once

#include <vector>

#include "platform/types.h"

namespace platform::controls {

// The windows of hwnd's group, in sibling order.
std::vector<HWND> GroupOf(HWND hwnd);
// The button kind (BS_PRIMARYSTYLES) when hwnd is a button, else -1.
LONG ButtonKind(HWND hwnd);

}  // namespace platform::controls
