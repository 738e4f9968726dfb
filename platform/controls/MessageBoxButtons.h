// The buttons a message-box style asks for, as the answers they give, in the order they are shown.
#pragma once

#include <span>

#include "platform/types.h"

namespace platform::controls {

std::span<const ULONG> MessageBoxButtons(ULONG flStyle);

// The answer of the default button (MB_DEFBUTTON1..3, the first one when the style names a missing one).
ULONG MessageBoxDefaultAnswer(ULONG flStyle);

}  // namespace platform::controls
