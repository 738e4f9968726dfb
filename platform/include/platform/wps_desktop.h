// The object desktop as a person sees it, for the desktop host and tests: the desktop's window, which
// covers the screen beneath every other window and shows each object as its icon with its title under it
// (a double click opens the object's default view, mouse button 2 its popup menu), and the help window.
//
// The popup menu has the Open submenu (WPMENUID_OPEN) and Help (WPMENUID_HELP); the object adds its own
// items in wpModifyPopupMenu and gets the chosen one in wpMenuItemSelected.
#pragma once

#include "platform/wps.h"

namespace platform::wps {

// Whether the desktop's window shows: not where a real desktop lies beneath (native mode), where it would
// only cover the real programs and hold a surface the size of the screen.
enum class DesktopWindowView { Shown, Hidden };

// Creates the desktop's window on the calling thread (which needs an anchor block and a queue and must go
// on dispatching messages); the object methods that open views run on this thread. Returns the window.
HWND StartObjectDesktop(DesktopWindowView view = DesktopWindowView::Shown);
// Destroys the desktop's window; the objects stay.
void StopObjectDesktop();
HWND ObjectDesktopWindow();

// The middle of the object's icon in the desktop window's coordinates (which are the screen's); false
// when the object is not on the desktop.
bool ObjectIconCenter(WPObject* object, POINTL* center);
// Shows the object's popup menu at the point, as mouse button 2 on its icon does; the menu, or 0.
HWND ShowObjectPopupMenu(WPObject* object, LONG x, LONG y);

// The palette objects "Color Palette" (class "WPColorPalette") and "Font Palette" (class "WPFontPalette"),
// put on the desktop by CreatePaletteObjects; opening one opens its palette (OpenColorPalette in wps.h).
struct PaletteObjects {
    WPObject* color;
    WPObject* font;
};
PaletteObjects CreatePaletteObjects();
// The palettes' frames, 0 while closed; ClosePalettes destroys them (StopObjectDesktop does too).
HWND ColorPaletteWindow();
HWND FontPaletteWindow();
void ClosePalettes();
// The index of the item selected in the palette (-1 for none or for a window that is no palette), and the
// middle of item `index` in screen coordinates (false when there is no such item or palette).
LONG PaletteSelection(HWND paletteFrame);
bool PaletteItemCenter(HWND paletteFrame, ULONG index, POINTL* center);

// The help window that wpDisplayHelp last showed (0 when none is open) and the panel it shows.
HWND HelpWindow();
ULONG HelpWindowPanel();

}  // namespace platform::wps
