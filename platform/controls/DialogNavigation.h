// The dialog's keyboard interface: tab stops, arrow keys within groups, Enter, Esc and mnemonics.
#pragma once

#include "platform/types.h"

namespace platform::controls {

// The first enabled, visible control with WS_TABSTOP, or 0.
HWND FirstTabStop(HWND dialog);
// Handles a key that reached the dialog; false when it means nothing to a dialog.
bool DialogKey(HWND dialog, MPARAM mp1, MPARAM mp2);

}  // namespace platform::controls
