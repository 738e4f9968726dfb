// Centres a window on the desktop, keeping its size; a window larger than the desktop gets a negative
// position. Used by the cycle window and the settings notebook.
#pragma once

#include "platform/types.h"

void CenterWindow(HWND hwnd);
