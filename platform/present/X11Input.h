// How X input becomes the platform's input stream: X's y runs down from the top, the screen's up from the
// bottom; X buttons 1, 3 and 2 (left, right, middle) are the platform's buttons 1, 2 and 3; a key's scan code
// is its X keycode less 8, its virtual key comes from its keysym, its character from the keyboard mapping.
#pragma once

#include <X11/Xlib.h>

#include "platform/win_inputstream.h"

namespace platform::present {

// Feeds one X event of the presenter's window into the input stream; false for events that are not input.
// `cx` and `cy` are the screen's size.
bool FeedInput(XEvent& event, LONG cx, LONG cy);

// The screen position of X window coordinates, kept on the screen: a pointer that left the window is at
// the edge it crossed, as a pointer stops at the edge of a real screen.
POINTL ScreenPointFromX(int x, int y, LONG cx, LONG cy);
// The platform's button for an X button, 0 for buttons the platform does not have (wheel, extra buttons).
ULONG ButtonFromX(unsigned int xButton);
// The key as the input stream takes it.
KeyEvent KeyFromX(XKeyEvent& key);

}  // namespace platform::present
