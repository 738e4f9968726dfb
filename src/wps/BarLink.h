// The bar object as the bar thread sees it: a window object (a BarWindow) that the thread builds, whose
// window gets WM_QUIT, and that the thread deletes (its destructor removes the hooks and writes the
// settings). BarLink.cpp builds the BarWindow.
#pragma once

#include "foundation/WindowObject.h"

WindowObject* NewBarWindow(HMODULE hmodResources, HWND hwndAgent);
