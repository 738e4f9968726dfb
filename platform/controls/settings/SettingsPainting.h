// Drawing helpers of the settings controls, on top of the controls' shared ones (ControlPainting.h) and
// their messages to the owner (OwnerMessages.h).
#pragma once

#include <string>

#include "controls/ControlPainting.h"
#include "controls/OwnerMessages.h"
#include "platform/gpi.h"
#include "platform/win.h"

namespace platform::controls {

enum class ArrowDirection { Up, Down, Left, Right };

// A raised button face with a filled triangle pointing in `direction`.
void DrawArrowButton(HPS hps, const RECTL& rc, ArrowDirection direction, bool pressed);
// A dotted-looking focus frame one pixel inside `rc`.
void DrawFocusFrame(HPS hps, const RECTL& rc);

// The height of a line of text in the control's font.
LONG LineHeight(HWND hwnd);
// The width of `text` in the control's font, or in the current font of a presentation space.
LONG TextWidth(HWND hwnd, const std::string& text);
LONG TextWidthIn(HPS hps, const std::string& text);

// Whether the window has the keyboard focus.
bool HasFocus(HWND hwnd);

}  // namespace platform::controls
