// Sizes of text in the default font, for laying out menus, and of the dialog font, for converting dialog
// units, without a window.
#pragma once

#include <string_view>

#include "platform/types.h"

namespace platform::controls {

// Width and height of one line of text (a "~" before a mnemonic takes no room).
SIZEL MeasureText(std::string_view text);
// The average character width and the character height of the default font.
SIZEL DefaultCharSize();
// The same of the dialog font, which dialog units are measured in.
SIZEL DialogCharSize();

}  // namespace platform::controls
