// Drawing shared by the controls: 3-D edges, text in a rectangle, window rectangles.
#pragma once

#include <string>

#include "platform/gpi.h"
#include "platform/win.h"

namespace platform::controls {

// The window's whole rectangle in its own coordinates.
RECTL WindowRect(HWND hwnd);
// The window's text.
std::string WindowText(HWND hwnd);
// The rectangle shrunk by `by` on every side.
RECTL Inset(RECTL rc, LONG by);
bool Contains(const RECTL& rc, LONG x, LONG y);

// One-pixel edges: light at the top and left, dark at the bottom and right (raised), or the other way.
void DrawEdges(HPS hps, const RECTL& rc, bool raised);
// A one-pixel frame in one colour.
void DrawFrame(HPS hps, const RECTL& rc, LONG color);

// The colour of text in an enabled or disabled control.
LONG TextColor(HWND hwnd);
// A control's own colours where its colour presentation parameters (set or inherited) give them: then
// CLR_DEFAULT, which the window's presentation space takes from those parameters; else the system colours.
LONG PresentationBackground(HWND hwnd, LONG systemColor);
LONG PresentationTextColor(HWND hwnd);

// The pointer position in the window's coordinates, from a pointer message's mp1.
POINTL PointFromMp(MPARAM mp1);

}  // namespace platform::controls
