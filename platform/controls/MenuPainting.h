// How a menu looks: items with their mnemonics, the selected one highlighted, disabled ones greyed,
// separators as lines; a system menu shows its frame's icon.
#pragma once

#include "controls/MenuModel.h"

namespace platform::controls {

void PaintMenu(HWND hwnd, const MenuState& state);

}  // namespace platform::controls
