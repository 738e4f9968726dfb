#include "native/EwmhRequests.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <algorithm>

#include "native/Properties.h"

namespace platform::native {
namespace {

// EWMH's source indication for a request from a pager or task bar: the window manager obeys it.
constexpr long kSourcePager = 2;
constexpr long kStateRemove = 0;
constexpr long kStateAdd = 1;
constexpr long kSupportedItems = 512;

void MarkAbandoned(Display*, void* abandoned) {
    static_cast<std::atomic<bool>*>(abandoned)->store(true);
}

}  // namespace

EwmhRequests::EwmhRequests(Display* display) : display_(display), atoms_(display) {
    XSetIOErrorExitHandler(display_, MarkAbandoned, &abandoned_);
}

EwmhRequests::~EwmhRequests() {
    if (display_) ReleaseDisplay(display_, abandoned_);
}

void EwmhRequests::Activate(shell::ClientId id) {
    std::lock_guard lock(mutex_);
    if (abandoned_) return;
    SendToRoot(id, atoms_.netActiveWindow, kSourcePager, CurrentTime);
}

void EwmhRequests::Iconify(shell::ClientId id) {
    std::lock_guard lock(mutex_);
    if (abandoned_) return;
    XIconifyWindow(display_, id, DefaultScreen(display_));
    XFlush(display_);
}

void EwmhRequests::Maximize(shell::ClientId id, bool maximized) {
    std::lock_guard lock(mutex_);
    if (abandoned_) return;
    SendToRoot(id, atoms_.netWmState, maximized ? kStateAdd : kStateRemove,
               static_cast<long>(atoms_.netWmStateMaximizedVert),
               static_cast<long>(atoms_.netWmStateMaximizedHorz), kSourcePager);
}

void EwmhRequests::Close(shell::ClientId id) {
    std::lock_guard lock(mutex_);
    if (abandoned_) return;
    if (Supports(atoms_.netCloseWindow)) {
        SendToRoot(id, atoms_.netCloseWindow, CurrentTime, kSourcePager);
        return;
    }
    if (!TakesDelete(id)) return;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = id;
    event.xclient.message_type = atoms_.wmProtocols;
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(atoms_.wmDeleteWindow);
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display_, id, False, NoEventMask, &event);
    XFlush(display_);
}

void EwmhRequests::SendToRoot(Window window, Atom type, long l0, long l1, long l2, long l3) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = type;
    event.xclient.format = 32;
    event.xclient.data.l[0] = l0;
    event.xclient.data.l[1] = l1;
    event.xclient.data.l[2] = l2;
    event.xclient.data.l[3] = l3;
    XSendEvent(display_, DefaultRootWindow(display_), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XFlush(display_);
}

bool EwmhRequests::Supports(Atom atom) {
    const auto supported =
        ReadCardinals(display_, DefaultRootWindow(display_), atoms_.netSupported, XA_ATOM, kSupportedItems);
    return supported && std::find(supported->begin(), supported->end(), atom) != supported->end();
}

bool EwmhRequests::TakesDelete(Window window) {
    Atom* protocols = nullptr;
    int count = 0;
    if (!XGetWMProtocols(display_, window, &protocols, &count)) return false;
    const bool takes = std::find(protocols, protocols + count, atoms_.wmDeleteWindow) != protocols + count;
    XFree(protocols);
    return takes;
}

}  // namespace platform::native
