#include "WindowManagerSession.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace {

void IgnoreDisplayLoss(Display*, void*) {}

// Xlib's own handler would end the process on the first broken connection, before the exit handler.
int ReturnOnIoError(Display*) {
    return 0;
}

}  // namespace

void SurviveDisplayLoss(Display* display) {
    XSetIOErrorHandler(ReturnOnIoError);
    XSetIOErrorExitHandler(display, IgnoreDisplayLoss, nullptr);
}

WindowManagerSession::WindowManagerSession(Manager manager) {
    if (!xvfb_.Started()) {
        why_ = "Xvfb could not be started";
        return;
    }
    peer_ = XOpenDisplay(xvfb_.Display().c_str());
    if (peer_ == nullptr) {
        why_ = "the Xvfb display cannot be opened";
        return;
    }
    SurviveDisplayLoss(peer_);
    XSelectInput(peer_, DefaultRootWindow(peer_), PropertyChangeMask);
    started_ = manager == Manager::Bare || StartWindowManager(manager);
}

// i3 runs with a configuration of the session's own (no bar, no key bindings), so that a user's
// configuration and its first-start wizard stay out of the tests.
bool WindowManagerSession::StartWindowManager(Manager manager) {
    const bool i3 = manager == Manager::I3;
    const std::string name = i3 ? "i3" : "openbox";
    const std::string program = i3 ? I3_PROGRAM : OPENBOX_PROGRAM;
    if (program.empty() || access(program.c_str(), X_OK) != 0) {
        why_ = name + " is not installed";
        return false;
    }
    std::vector<std::string> arguments;
    if (i3) {
        configFile_ =
            (std::filesystem::temp_directory_path() / ("i3-session-" + xvfb_.Display().substr(1))).string();
        std::ofstream(configFile_) << "# the test session's own: nothing but the defaults\n";
        arguments = {"-c", configFile_};
    }
    windowManager_ = std::make_unique<ChildProcess>(program, arguments,
                                                    std::vector<std::string>{"DISPLAY=" + xvfb_.Display()});
    // openbox announces itself before it has started: its client list comes last. i3 sets its list with its
    // first client.
    if (!WaitFor([&] {
            return RootHasProperty("_NET_SUPPORTING_WM_CHECK") && (i3 || RootHasProperty("_NET_CLIENT_LIST"));
        })) {
        why_ = name + " did not start";
        return false;
    }
    if (!ProbeManaged()) {
        why_ = name + " does not manage new windows";
        return false;
    }
    return true;
}

WindowManagerSession::~WindowManagerSession() {
    if (peer_ != nullptr) XCloseDisplay(peer_);
    windowManager_.reset();
    if (!configFile_.empty()) std::filesystem::remove(configFile_);
}

void WindowManagerSession::KillServer() {
    windowManager_.reset();
    xvfb_.Kill();
}

unsigned long WindowManagerSession::RootWindowProperty(const char* name) const {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const Atom property = XInternAtom(peer_, name, False);
    unsigned long value = 0;
    if (XGetWindowProperty(peer_, DefaultRootWindow(peer_), property, 0, 1, False, AnyPropertyType, &type,
                           &format, &count, &after, &data) == Success &&
        format == 32 && count == 1) {
        value = *reinterpret_cast<unsigned long*>(data);
    }
    if (data) XFree(data);
    return value;
}

// A window mapped while openbox still starts may be left unmanaged; a probe window mapped (again) until
// openbox lists it shows that it manages new windows from now on.
bool WindowManagerSession::ProbeManaged() {
    const Window probe = XCreateSimpleWindow(peer_, DefaultRootWindow(peer_), 0, 0, 10, 10, 0, 0, 0);
    bool managed = false;
    for (int attempt = 0; attempt < kProbeAttempts && !managed; ++attempt) {
        XUnmapWindow(peer_, probe);
        XMapWindow(peer_, probe);
        managed = WaitFor([&] { return ClientListed(probe); }, kProbeWaitMs);
    }
    XDestroyWindow(peer_, probe);
    return managed && WaitFor([&] { return !ClientListed(probe); });
}

bool WindowManagerSession::ClientListed(Window window) const {
    const std::vector<Window> clients = ClientList();
    return std::find(clients.begin(), clients.end(), window) != clients.end();
}

std::vector<Window> WindowManagerSession::ClientList() const {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::vector<Window> clients;
    if (XGetWindowProperty(peer_, DefaultRootWindow(peer_), XInternAtom(peer_, "_NET_CLIENT_LIST", False), 0,
                           4096, False, XA_WINDOW, &type, &format, &count, &after, &data) == Success &&
        data != nullptr && format == 32) {
        const auto* windows = reinterpret_cast<const unsigned long*>(data);
        clients.assign(windows, windows + count);
    }
    if (data) XFree(data);
    return clients;
}

void WindowManagerSession::Activate(Window client) const {
    constexpr long kSourcePager = 2;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = client;
    event.xclient.message_type = XInternAtom(peer_, "_NET_ACTIVE_WINDOW", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = kSourcePager;
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(peer_, DefaultRootWindow(peer_), False, SubstructureRedirectMask | SubstructureNotifyMask,
               &event);
    XFlush(peer_);
}

bool WindowManagerSession::ManagesClientOfClass(const std::string& resClass) const {
    bool found = false;
    for (const Window client : ClientList()) {
        XClassHint hint{};
        if (!XGetClassHint(peer_, client, &hint)) continue;
        found = found || resClass == hint.res_class;
        XFree(hint.res_name);
        XFree(hint.res_class);
    }
    return found;
}

bool WindowManagerSession::RootHasProperty(const char* name) const {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    XGetWindowProperty(peer_, DefaultRootWindow(peer_), XInternAtom(peer_, name, False), 0, 0, False,
                       AnyPropertyType, &type, &format, &count, &after, &data);
    if (data) XFree(data);
    return type != None;
}

void WindowManagerSession::WaitForEvents(int realTimeoutMs) {
    XFlush(peer_);
    pollfd connection{ConnectionNumber(peer_), POLLIN, 0};
    if (XPending(peer_) == 0) poll(&connection, 1, realTimeoutMs);
    while (XPending(peer_) > 0) {
        XEvent event;
        XNextEvent(peer_, &event);
    }
}
