// Between the window manager and the pointer service. Not part of the system's API: the window manager's
// default processing of WM_MOUSEMOVE shows the arrow pointer, which lives in the pointer service; that
// service tells the window manager how to show it when it loads.
#pragma once

namespace platform::win {

void SetShowArrowPointer(void (*showArrow)());

}  // namespace platform::win
