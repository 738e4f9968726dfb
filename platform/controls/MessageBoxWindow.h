// The message box as a real modal window: title, icon, text and the style's buttons, run as a dialog.
#pragma once

#include "platform/types.h"

namespace platform::controls {

ULONG ShowMessageBoxWindow(HWND hwndParent, HWND hwndOwner, PCSZ pszText, PCSZ pszCaption, ULONG idWindow,
                           ULONG flStyle);

}  // namespace platform::controls
