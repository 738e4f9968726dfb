// The items of a menu window and their places in it.
#pragma once

#include <string>
#include <vector>

#include "platform/types.h"

namespace platform::controls {

struct MenuItem {
    std::string text;
    USHORT id = 0;
    USHORT style = 0;
    USHORT attributes = 0;
    HWND submenu = NULLHANDLE;
};

struct MenuState {
    std::vector<MenuItem> items;
    LONG selected = -1;
};

// The state of a menu window, or null for a window that is not a menu.
MenuState* FindMenu(HWND hwnd);

// An item found by id in a menu or, with searchSubmenus, in its submenus.
struct ItemRef {
    HWND menu = NULLHANDLE;
    MenuItem* item = nullptr;
};
ItemRef FindItem(HWND menu, USHORT id, bool searchSubmenus);

// Layout: items stacked from the top (popups and submenus) or side by side (MS_ACTIONBAR, MS_TITLEBUTTON).
SIZEL MenuSize(HWND menu, const MenuState& state);
RECTL ItemRect(HWND menu, const MenuState& state, size_t index);
// The item under a point in the menu's coordinates, or -1.
LONG ItemAt(HWND menu, const MenuState& state, POINTL pt);
// Whether the item can be chosen: not a separator, not disabled.
bool Choosable(const MenuItem& item);
// The mnemonic character of an item's text (the one after "~"), lower-cased; 0 if none.
char Mnemonic(const std::string& text);

}  // namespace platform::controls
