// Sizes of text in the default font, for laying out menus and converting dialog units, without a window.
#pragma once

#include <string_view>

#include "platform/types.h"

namespace platform::controls {

// Width and height of one line of text (a "~" before a mnemonic takes no room).
SIZEL MeasureText(std::string_view text);
// The average character width and the character height of the default font.
SIZEL DefaultCharSize();

}  // namespace platform::controls
