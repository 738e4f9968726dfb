// Closing a top-level X window as a window manager does when the user clicks its close box: a
// WM_DELETE_WINDOW message from another connection.
#pragma once

#include <string>

// False when the display cannot be opened or no top-level window has that name.
bool CloseTopLevelWindow(const std::string& display, const std::string& windowName);
