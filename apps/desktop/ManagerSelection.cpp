#include "ManagerSelection.h"

#include <X11/Xatom.h>
#include <poll.h>
#include <unistd.h>

#include <csignal>

#include "WindowManagerCheck.h"

namespace host {
namespace {

// The old bar writes its settings and lets its bar thread end (10 s at most) before it lets go.
constexpr int kReplaceTimeoutMs = 20000;

// A server time for the selection request (the convention asks for one rather than CurrentTime): the
// time of a property change on our own window.
Time ServerTime(Display* display, Window window) {
    const Atom stamp = XInternAtom(display, "_DRAVLEN_TIMESTAMP", False);
    XSelectInput(display, window, PropertyChangeMask);
    XChangeProperty(display, window, stamp, XA_STRING, 8, PropModeReplace, nullptr, 0);
    XEvent event;
    XWindowEvent(display, window, PropertyChangeMask, &event);
    XSelectInput(display, window, NoEventMask);
    return event.xproperty.time;
}

// Tells the screen's clients that the selection has an owner: the MANAGER client message on the root.
void AnnounceManager(Display* display, Atom selection, Window owner, Time time) {
    const Window root = DefaultRootWindow(display);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = root;
    event.xclient.message_type = XInternAtom(display, "MANAGER", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(time);
    event.xclient.data.l[1] = long(selection);
    event.xclient.data.l[2] = long(owner);
    XSendEvent(display, root, False, StructureNotifyMask, &event);
    XFlush(display);
}

int ReturnOnIoError(Display*) {
    return 0;
}

void NoteDisplayLost(Display*, void* lost) {
    static_cast<std::atomic<bool>*>(lost)->store(true);
}

Window CreateOwnerWindow(Display* display) {
    XSetWindowAttributes attributes{};
    attributes.override_redirect = True;
    return XCreateWindow(display, DefaultRootWindow(display), -100, -100, 1, 1, 0, CopyFromParent, InputOnly,
                         CopyFromParent, CWOverrideRedirect, &attributes);
}

}  // namespace

std::unique_ptr<ManagerSelection> ManagerSelection::Acquire(bool replace, std::string& whyNot) {
    // A display that goes away ends the bar in order, as the native desktop sees it: no write may raise
    // SIGPIPE, and a broken connection may not end the process.
    std::signal(SIGPIPE, SIG_IGN);
    XSetIOErrorHandler(ReturnOnIoError);
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        whyNot = "cannot open the X display (is DISPLAY set?)";
        return nullptr;
    }
    if (!EwmhWindowManagerRunning(display)) {
        whyNot = "no EWMH window manager runs on this display (the bar follows the programs one lists)";
        XCloseDisplay(display);
        return nullptr;
    }
    const Atom selection = BarSelectionAtom(display);
    const Window previous = XGetSelectionOwner(display, selection);
    if (previous != None && !replace) {
        whyNot = "a bar is already running on this display (dravlen --replace takes over from it)";
        XCloseDisplay(display);
        return nullptr;
    }
    const Window owner = CreateOwnerWindow(display);
    const Time time = ServerTime(display, owner);
    XSetSelectionOwner(display, selection, owner, time);
    if (XGetSelectionOwner(display, selection) != owner) {
        whyNot = "another bar took this display's selection first";
        XCloseDisplay(display);
        return nullptr;
    }
    if (previous != None && !WaitUntilDestroyed(display, previous, kReplaceTimeoutMs)) {
        whyNot = "the running bar did not end within " + std::to_string(kReplaceTimeoutMs / 1000) + " s";
        XCloseDisplay(display);
        return nullptr;
    }
    AnnounceManager(display, selection, owner, time);
    return std::unique_ptr<ManagerSelection>(new ManagerSelection(display, selection, owner));
}

ManagerSelection::ManagerSelection(Display* display, Atom selection, Window owner)
    : display_(display),
      selection_(selection),
      commandType_(XInternAtom(display, kCommandMessageType, False)),
      owner_(owner) {
    XSetIOErrorExitHandler(display_, NoteDisplayLost, &lost_);
}

ManagerSelection::~ManagerSelection() {
    StopListening();
    if (!lost_) XDestroyWindow(display_, owner_);
    XCloseDisplay(display_);
}

void ManagerSelection::Listen(std::function<void(BarCommand)> command, std::function<void()> lost) {
    if (pipe(wake_) != 0) return;
    listener_ = std::thread(
        [this, command = std::move(command), lost = std::move(lost)] { ReadEvents(command, lost); });
}

void ManagerSelection::StopListening() {
    if (!listener_.joinable()) return;
    const char stop = 0;
    (void)!write(wake_[1], &stop, 1);
    listener_.join();
    close(wake_[0]);
    close(wake_[1]);
}

void ManagerSelection::ReadEvents(const std::function<void(BarCommand)>& command,
                                  const std::function<void()>& lost) {
    bool owned = true;
    while (!lost_) {
        while (!lost_ && XPending(display_) > 0) {
            XEvent event;
            XNextEvent(display_, &event);
            if (event.type == SelectionClear && event.xselectionclear.selection == selection_ && owned) {
                owned = false;
                lost();
            } else if (event.type == ClientMessage && event.xclient.message_type == commandType_) {
                command(static_cast<BarCommand>(event.xclient.data.l[0]));
            }
        }
        pollfd ready[2] = {{ConnectionNumber(display_), POLLIN, 0}, {wake_[0], POLLIN, 0}};
        if (poll(ready, 2, -1) < 0 || ready[1].revents != 0) return;
        if ((ready[0].revents & (POLLERR | POLLHUP)) != 0) return;
    }
}

}  // namespace host
