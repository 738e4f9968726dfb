// bench_floor: the least any X bar can do, the benchmark's yardstick. A 1-pixel input strip lies along the
// bottom row; the pointer entering it maps a bar window whose picture is already on the server (its
// background pixmap), and the pointer leaving the bar unmaps it. When the window manager's client list
// changes the picture is drawn again: one box per client; a newly mapped window puts the strip on top again.
// Prints its ready line once the strip is mapped.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kBarHeight = 30;
constexpr int kBoxWidth = 40;
constexpr int kBoxGap = 2;
constexpr unsigned long kBackground = 0x303030;
constexpr unsigned long kBox = 0x505050;
constexpr const char* kReadyLine = "bench_floor: ready";

struct Floor {
    Display* display;
    Window root;
    int width;
    Window strip;
    Window bar;
    Pixmap picture;
    GC gc;
    Atom clientList;
};

Window OverrideRedirectWindow(Display* display, Window root, int y, int width, int height,
                              unsigned int windowClass, long events) {
    XSetWindowAttributes attributes{};
    attributes.override_redirect = True;
    attributes.event_mask = events;
    return XCreateWindow(display, root, 0, y, static_cast<unsigned>(width), static_cast<unsigned>(height), 0,
                         windowClass == InputOnly ? 0 : CopyFromParent, windowClass, CopyFromParent,
                         CWOverrideRedirect | CWEventMask, &attributes);
}

unsigned long ClientCount(const Floor& floor) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(floor.display, floor.root, floor.clientList, 0, 4096, False, XA_WINDOW, &type,
                           &format, &count, &after, &data) != Success)
        return 0;
    if (data) XFree(data);
    return count;
}

// Draws the picture into the pixmap and shows it in the bar (an unmapped bar shows it when next mapped).
void Paint(const Floor& floor) {
    XSetForeground(floor.display, floor.gc, kBackground);
    XFillRectangle(floor.display, floor.picture, floor.gc, 0, 0, static_cast<unsigned>(floor.width),
                   kBarHeight);
    XSetForeground(floor.display, floor.gc, kBox);
    const int clients = static_cast<int>(ClientCount(floor));
    // The boxes share the width once they no longer fit at their own, so that every client is seen.
    const int pitch = clients > 0 ? std::min(kBoxWidth + kBoxGap, floor.width / clients) : 0;
    for (int i = 0; i < clients; ++i)
        XFillRectangle(floor.display, floor.picture, floor.gc, i * pitch, kBoxGap,
                       static_cast<unsigned>(std::max(1, pitch - kBoxGap)), kBarHeight - 2 * kBoxGap);
    XClearWindow(floor.display, floor.bar);
}

void Handle(const Floor& floor, const XEvent& event) {
    if (event.type == EnterNotify && event.xcrossing.window == floor.strip) {
        XMapRaised(floor.display, floor.bar);
    } else if (event.type == LeaveNotify && event.xcrossing.window == floor.bar &&
               event.xcrossing.mode == NotifyNormal) {
        XUnmapWindow(floor.display, floor.bar);
    } else if (event.type == PropertyNotify && event.xproperty.atom == floor.clientList) {
        Paint(floor);
    } else if (event.type == MapNotify && event.xmap.window != floor.strip &&
               event.xmap.window != floor.bar) {
        // A window the window manager raised may now cover the bottom row.
        XRaiseWindow(floor.display, floor.strip);
    }
}

}  // namespace

int main() {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "bench_floor: no display\n");
        return 1;
    }
    const int screen = DefaultScreen(display);
    Floor floor{display,
                RootWindow(display, screen),
                DisplayWidth(display, screen),
                None,
                None,
                None,
                nullptr,
                XInternAtom(display, "_NET_CLIENT_LIST", False)};
    const int height = DisplayHeight(display, screen);
    floor.strip =
        OverrideRedirectWindow(display, floor.root, height - 1, floor.width, 1, InputOnly, EnterWindowMask);
    floor.bar = OverrideRedirectWindow(display, floor.root, height - kBarHeight, floor.width, kBarHeight,
                                       InputOutput, LeaveWindowMask);
    floor.picture = XCreatePixmap(display, floor.bar, static_cast<unsigned>(floor.width), kBarHeight,
                                  static_cast<unsigned>(DefaultDepth(display, screen)));
    floor.gc = XCreateGC(display, floor.picture, 0, nullptr);
    XSetWindowBackgroundPixmap(display, floor.bar, floor.picture);
    XSelectInput(display, floor.root, PropertyChangeMask | SubstructureNotifyMask);
    Paint(floor);
    XMapRaised(display, floor.strip);
    XSync(display, False);
    std::printf("%s\n", kReadyLine);
    std::fflush(stdout);
    for (XEvent event;;) {
        XNextEvent(display, &event);
        Handle(floor, event);
        XFlush(display);
    }
}
