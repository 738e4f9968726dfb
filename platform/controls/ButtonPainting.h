// How a button looks: raised or pressed, default frame, icon or text, check box or radio button, disabled.
#pragma once

#include "platform/types.h"

namespace platform::controls {

struct ButtonState {
    USHORT checked = 0;
    bool hilited = false;
    bool tracking = false;
    HPOINTER image = NULLHANDLE;
};

void PaintButton(HWND hwnd, const ButtonState& state);

}  // namespace platform::controls
