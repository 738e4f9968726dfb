#include "BarCommand.h"

#include <poll.h>

#include <chrono>
#include <string>

namespace host {
namespace {

// A bar ending in order may wait 10 s for its bar thread before it lets go of the display.
constexpr int kQuitTimeoutMs = 20000;

bool windowWasBad = false;

int NoteBadWindow(Display*, XErrorEvent* error) {
    if (error->error_code == BadWindow) windowWasBad = true;
    return 0;
}

// Asks for `window`'s structure events; false when it no longer exists.
bool WatchStructure(Display* display, Window window) {
    windowWasBad = false;
    XSync(display, False);
    XErrorHandler previous = XSetErrorHandler(NoteBadWindow);
    XSelectInput(display, window, StructureNotifyMask);
    XSync(display, False);
    XSetErrorHandler(previous);
    return !windowWasBad;
}

}  // namespace

Atom BarSelectionAtom(Display* display) {
    const std::string name = "_DRAVLEN_S" + std::to_string(DefaultScreen(display));
    return XInternAtom(display, name.c_str(), False);
}

bool WaitUntilDestroyed(Display* display, Window window, int timeoutMs) {
    if (!WatchStructure(display, window)) return true;
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == DestroyNotify && event.xdestroywindow.window == window) return true;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) return false;
        pollfd ready{ConnectionNumber(display), POLLIN, 0};
        if (poll(&ready, 1, int(left.count())) < 0) return false;
    }
}

bool SendBarCommand(BarCommand command, std::string& whyNot) {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        whyNot = "cannot open the X display (is DISPLAY set?)";
        return false;
    }
    const Window owner = XGetSelectionOwner(display, BarSelectionAtom(display));
    bool sent = owner != None;
    if (!sent) whyNot = "no bar is running on this display";
    if (sent && command == BarCommand::Quit) sent = WatchStructure(display, owner);
    if (sent) {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = owner;
        event.xclient.message_type = XInternAtom(display, kCommandMessageType, False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = static_cast<long>(command);
        XSendEvent(display, owner, False, NoEventMask, &event);
        XFlush(display);
    }
    if (sent && command == BarCommand::Quit && !WaitUntilDestroyed(display, owner, kQuitTimeoutMs)) {
        whyNot = "the running bar did not end within " + std::to_string(kQuitTimeoutMs / 1000) + " s";
        sent = false;
    }
    XCloseDisplay(display);
    return sent;
}

}  // namespace host
