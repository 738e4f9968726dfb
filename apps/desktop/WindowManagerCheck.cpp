#include "WindowManagerCheck.h"

#include <X11/Xatom.h>

namespace host {
namespace {

// The window in `window`'s _NET_SUPPORTING_WM_CHECK, None when it has none (or no longer exists).
Window SupportingWindow(Display* display, Window window) {
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    XErrorHandler previous = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    const int status = XGetWindowProperty(display, window, check, 0, 1, False, XA_WINDOW, &type, &format,
                                          &count, &after, &data);
    XSync(display, False);
    XSetErrorHandler(previous);
    Window named = None;
    if (status == Success && type == XA_WINDOW && format == 32 && count == 1)
        named = static_cast<Window>(*reinterpret_cast<unsigned long*>(data));
    if (data) XFree(data);
    return named;
}

}  // namespace

bool EwmhWindowManagerRunning(Display* display) {
    const Window supporting = SupportingWindow(display, DefaultRootWindow(display));
    return supporting != None && SupportingWindow(display, supporting) == supporting;
}

}  // namespace host
