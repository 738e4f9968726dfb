// The platform's virtual key for a keysym (X's keysyms, which xkbcommon's are too), 0 for keys that have
// none; shared by the X presenter and native modes.
#pragma once

#include <cstdint>

#include "platform/types.h"

namespace platform::present {

LONG VirtualKeyOfKeysym(std::uint32_t keysym);

}  // namespace platform::present
