/*
 * Finds a top-level window by its exact name and asks it to close, over a connection opened for
 * this one call. Several windows of the same name count as one: the first in the order of
 * XQueryTree gets the message. True means that a window was found, not that it has closed.
 */
#include "XWindowClose.h"

#include <X11/Xlib.h>

namespace {

Window FindByName(Display* display, const std::string& name) {
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count);
    Window found = 0;
    for (unsigned int i = 0; i < count && found == 0; ++i) {
        char* windowName = nullptr;
        if (XFetchName(display, children[i], &windowName) && windowName) {
            if (name == windowName) found = children[i];
            XFree(windowName);
        }
    }
    if (children) XFree(children);
    return found;
}

}  // namespace

bool CloseTopLevelWindow(const std::string& displayName, const std::string& windowName) {
    Display* display = XOpenDisplay(displayName.c_str());
    if (!display) return false;
    const Window window = FindByName(display, windowName);
    if (window != 0) {
        XClientMessageEvent close{};
        close.type = ClientMessage;
        close.window = window;
        close.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
        close.format = 32;
        close.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
        // With an empty event mask the event goes to the client that created the window.
        XSendEvent(display, window, False, NoEventMask, reinterpret_cast<XEvent*>(&close));
    }
    // Closing the connection also flushes the event still waiting in its output buffer.
    XCloseDisplay(display);
    return window != 0;
}
