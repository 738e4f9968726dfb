// What tests and benchmarks of several monitors do to an X display: RandR 1.5 monitors made by a client,
// and real pointer motion onto a place of the root.
#pragma once

#include <X11/Xlib.h>

// A monitor of RandR 1.5 made by a client, as `xrandr --setmonitor` makes one; with `withOutput` it takes
// the first output's place in the list.
void SetMonitor(Display* display, const char* name, int x, int width, int height, bool primary,
                bool withOutput);
// A real motion to (x, y). Xephyr keeps a device's motion on the X screen the pointer is on: a warp takes
// it to the right one first (a warp alone makes no device motion).
void MoveOnItsScreen(Display* display, int x, int y);
