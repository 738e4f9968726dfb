// The bar of this process as its menu drives it, for commands that come from outside (BarCommand.h).
#pragma once

namespace host {

// Opens the bar's settings notebook as its menu's item does: the bar is asked to show (the menu's commands
// reach a shown bar only), then gets the command. Nothing happens while the bar is not running.
void OpenRunningBarSettings();

}  // namespace host
