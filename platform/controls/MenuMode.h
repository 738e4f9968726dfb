// Menu mode: while a popup menu (or a submenu of a menu bar) is open, the open menus hold the pointer
// capture and the keyboard focus, one chain of them at a time in the process. It ends with a choice, which
// reaches the owner as WM_COMMAND (or WM_SYSCOMMAND) after WM_MENUEND, or with nothing chosen.
#pragma once

#include "platform/types.h"

namespace platform::controls {

class MenuMode {
  public:
    // Starts menu mode with `popup` shown; `root` is the menu whose end is reported (the popup itself, or the
    // menu bar it drops from), `owner` receives WM_MENUEND and the command.
    static void Begin(HWND root, HWND popup, HWND owner, ULONG options);
    // Opens a submenu from the item `index` of the innermost open menu.
    static void OpenSubmenu(HWND parent, size_t index);
    // Closes the innermost open menu; ends menu mode when it was the last.
    static void CloseInnermost();
    // Ends menu mode: hides the open menus, gives back the focus, sends WM_MENUEND, then posts the command of
    // `chosen` (when not 0) with `byPointer`.
    static void End(HWND chosenMenu, USHORT chosenId, bool byPointer);
    static bool Active();
    static bool IsOpen(HWND menu);
    // The open menu under a screen point, innermost first; 0 if none.
    static HWND OpenMenuAt(POINTL screen);
    // Closes the menus opened after `menu`.
    static void CloseAbove(HWND menu);
    // Whether button 1, 2 or 3 may choose an item.
    static bool ButtonChooses(ULONG button);
};

}  // namespace platform::controls
