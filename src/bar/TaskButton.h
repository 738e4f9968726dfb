// A task button: the standard icon button of one task on the bar, subclassed so that the mouse acts on the
// task's window. Click switches to the task, double click minimizes or hides it, a chord of both buttons
// closes it and button 2 opens the task's popup menu (100). The button's id is the task's index in the
// bar's snapshot; its record lives in window word 0 from creation until WM_DESTROY.
#pragma once

#include <cstddef>

#include "platform/win.h"

class BarWindow;

struct TaskButtonData {
    BarWindow* pBar;
    ULONG fTracking;  // button 1 went down here; the mouse is captured
    ULONG fInside;    // while tracking: the pointer is inside and the button is drawn pressed
    LONG height;
    LONG width;
};
static_assert(offsetof(TaskButtonData, fTracking) == sizeof(BarWindow*) &&
              offsetof(TaskButtonData, width) == sizeof(BarWindow*) + 12);

MRESULT TaskButtonProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
