// The headless message-box policy: records each box, echoes it to standard error and answers it.
#pragma once

#include "platform/types.h"

namespace platform::controls {

ULONG ShowHeadlessMessageBox(HWND hwndParent, HWND hwndOwner, PCSZ pszText, PCSZ pszCaption, ULONG idWindow,
                             ULONG flStyle);

}  // namespace platform::controls
