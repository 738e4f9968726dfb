// The menu class (WC_MENU, "#4"): popup menus, submenus, menu bars and the frame's system menu and
// min/max buttons. Items are kept in MenuModel; menu mode in MenuMode.
#pragma once

#include "platform/types.h"

namespace platform::controls {

MRESULT MenuProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

}  // namespace platform::controls
