// A click outside our open menus, fed to the input stream when the compositor dismisses a menu's popup (a
// click on the bare desktop ends its grab): what a click outside gives on X, where the open menu holds the
// capture, so that the press reaches it outside every open menu and ends menu mode with nothing chosen.
#pragma once

#include <vector>

#include "platform/types.h"
#include "wayland/LayoutRect.h"

namespace platform::wayland {

// The layout point the click goes to: (x, y), where the pointer was last seen (where it left our
// surfaces), or just beside each menu of `menus` that holds it.
POINTL LayoutPointOutsideMenus(int x, int y, const std::vector<LayoutRect>& menus, int screenWidth,
                               int screenHeight);
// Feeds button 1 pressed and released there, and the pointer resting there after (the bar, no longer held
// by its menu, hears that the pointer is away).
void ClickOutsideMenus(const std::vector<LayoutRect>& menus);

}  // namespace platform::wayland
