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
// Tells the window manager that it may ask the window to close (WM_DELETE_WINDOW), that its place is the
// program's, and that it draws no decoration of its own: the frame's title bar, sizing border and system
// menu are the window's title bar, border and menu (_MOTIF_WM_HINTS), so there is one title bar only.
void DescribeManaged(Display* display, const Atoms& atoms, Window window);
// WM_NORMAL_HINTS: a frame without a sizing border keeps its size (minimum and maximum are its size, so it
// cannot be maximized either); one with a sizing border may be sized freely down to a small square.
void SetManagedSize(Display* display, Window window, LONG cx, LONG cy, bool sizable);
// WM_NAME and _NET_WM_NAME.
void SetManagedTitle(Display* display, const Atoms& atoms, Window window, const std::string& title);
// The frame's text, as its title bar shows it, without asking the frame's thread.
std::string FrameTitle(HWND hwnd);
// Whether the message is the window manager asking the window to close.
bool IsDeleteRequest(const XClientMessageEvent& message, const Atoms& atoms);

}  // namespace platform::native
