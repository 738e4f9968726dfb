#include "ClientMonitors.h"

#include <X11/extensions/XTest.h>
#include <X11/extensions/Xrandr.h>

void SetMonitor(Display* display, const char* name, int x, int width, int height, bool primary,
                bool withOutput) {
    XRRScreenResources* resources = XRRGetScreenResources(display, DefaultRootWindow(display));
    XRRMonitorInfo* monitor = XRRAllocateMonitor(display, withOutput ? 1 : 0);
    monitor->name = XInternAtom(display, name, False);
    monitor->x = x, monitor->y = 0, monitor->width = width, monitor->height = height;
    monitor->mwidth = width / 4, monitor->mheight = height / 4;
    monitor->primary = primary;
    if (withOutput) monitor->outputs[0] = resources->outputs[0];
    XRRSetMonitor(display, DefaultRootWindow(display), monitor);
    XFree(monitor);
    XRRFreeScreenResources(resources);
    XSync(display, False);
}

void MoveOnItsScreen(Display* display, int x, int y) {
    XWarpPointer(display, None, DefaultRootWindow(display), 0, 0, 0, 0, x, y > 0 ? y - 1 : y + 1);
    XTestFakeMotionEvent(display, DefaultScreen(display), x, y, CurrentTime);
    XFlush(display);
}
