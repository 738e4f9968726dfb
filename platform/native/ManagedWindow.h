// Which of our top-level windows the window manager manages, and what it is told of them. A frame with a
// title bar (a dialog, a message box, the settings notebook, a program's main window) is an ordinary
// managed X window: the window manager decorates, places, moves and closes it. Every other window (the
// bar, flyovers, the indicator, menus, the cycle window) is override-redirect and kept above the clients.
#pragma once

#include <X11/Xlib.h>

#include <string>

#include "native/Atoms.h"
#include "platform/types.h"

namespace platform::native {

bool WantsManaging(HWND hwnd);

// Marks an X window as this process's own (so its client list never makes a proxy of it).
void MarkOwn(Display* display, const Atoms& atoms, Window window);
// Tells the window manager the class (WM_CLASS: this program's name and `hwnd`'s class name), that it may
// ask the window to close (WM_DELETE_WINDOW) and that its place is the program's.
void DescribeManaged(Display* display, const Atoms& atoms, Window window, HWND hwnd);
// WM_NAME and _NET_WM_NAME.
void SetManagedTitle(Display* display, const Atoms& atoms, Window window, const std::string& title);
// The frame's text, as its title bar shows it, without asking the frame's thread.
std::string FrameTitle(HWND hwnd);
// Whether the message is the window manager asking the window to close.
bool IsDeleteRequest(const XClientMessageEvent& message, const Atoms& atoms);

}  // namespace platform::native
