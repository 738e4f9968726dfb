// Small drawing and messaging helpers shared by the settings controls.
#pragma once

#include <string>

#include "platform/gpi.h"
#include "platform/win.h"

namespace platform::controls {

enum class ArrowDirection { Up, Down, Left, Right };

// The window's whole rectangle in its own coordinates.
RECTL ClientRect(HWND hwnd);
RECTL Shrink(RECTL rc, LONG by);
bool InRect(const RECTL& rc, LONG x, LONG y);
RECTL MakeRect(LONG x, LONG y, LONG cx, LONG cy);

// One-pixel 3-D edges: light at the top and left and dark at the bottom and right when raised.
void Draw3DEdges(HPS hps, const RECTL& rc, bool raised);
// A one-pixel frame in one colour.
void DrawOutline(HPS hps, const RECTL& rc, LONG color);
// A raised button face with a filled triangle pointing in `direction`.
void DrawArrowButton(HPS hps, const RECTL& rc, ArrowDirection direction, bool pressed);
// A dotted-looking focus frame one pixel inside `rc`.
void DrawFocusFrame(HPS hps, const RECTL& rc);

// The colour of text in an enabled or disabled control.
LONG ControlTextColor(HWND hwnd);
// The height of a line of text in the control's font.
LONG LineHeight(HWND hwnd);
// The width of `text` in the control's font, or in the current font of a presentation space.
LONG TextWidth(HWND hwnd, const std::string& text);
LONG TextWidthIn(HPS hps, const std::string& text);

// The pointer position from a pointer message's mp1.
POINTL PointerPos(MPARAM mp1);
// WM_CONTROL to the owner: the control's id and `code` in mp1, `mp2` as given.
MRESULT NotifyOwner(HWND hwnd, USHORT code, MPARAM mp2);
// A key the control does not use goes on to its owner (a dialog moves the focus or presses a button with it).
MRESULT PassKeyToOwner(HWND hwnd, MPARAM mp1, MPARAM mp2);
// Whether the window has the keyboard focus.
bool HasFocus(HWND hwnd);

}  // namespace platform::controls
