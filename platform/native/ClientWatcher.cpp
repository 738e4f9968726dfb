#include "native/ClientWatcher.h"

#include <X11/Xatom.h>

#include <vector>

#include "native/Properties.h"

namespace platform::native {
namespace {

// More clients than any desktop holds; a longer list is cut.
constexpr long kMostClients = 4096;
constexpr long kClientEvents = PropertyChangeMask | StructureNotifyMask;

}  // namespace

ClientWatcher::ClientWatcher(Display* display, shell::ProxyFrames& proxies)
    : display_(display),
      root_(DefaultRootWindow(display)),
      atoms_(display),
      reader_(display, atoms_),
      proxies_(proxies) {}

void ClientWatcher::Start() {
    XSelectInput(display_, root_, PropertyChangeMask);
    RefreshClientList();
}

void ClientWatcher::Handle(const XEvent& event) {
    switch (event.type) {
        case PropertyNotify:
            if (event.xproperty.window == root_) {
                if (event.xproperty.atom == atoms_.netClientList) RefreshClientList();
                if (event.xproperty.atom == atoms_.netClientListStacking) RefreshStacking();
                if (event.xproperty.atom == atoms_.netActiveWindow) RefreshActive();
            } else {
                OnClientProperty(event.xproperty);
            }
            return;
        case ConfigureNotify:
            if (clients_.contains(event.xconfigure.window)) Report(event.xconfigure.window, false);
            return;
        default:
            return;
    }
}

void ClientWatcher::RefreshClientList() {
    const auto list = ReadCardinals(display_, root_, atoms_.netClientList, XA_WINDOW, kMostClients);
    const std::set<Window> listed = list ? std::set<Window>(list->begin(), list->end()) : std::set<Window>();
    for (auto it = clients_.begin(); it != clients_.end();) {
        const Window gone = *it++;
        if (!listed.contains(gone)) Forget(gone);
    }
    for (const Window window : listed) {
        // Selecting on our own window would replace the events it selected on this connection.
        if (clients_.contains(window) || reader_.IsOwn(window)) continue;
        XSelectInput(display_, window, kClientEvents);
        if (reader_.Listable(window)) Report(window, true);
    }
    RefreshStacking();
    RefreshActive();
}

void ClientWatcher::RefreshStacking() {
    const auto stacking =
        ReadCardinals(display_, root_, atoms_.netClientListStacking, XA_WINDOW, kMostClients);
    if (!stacking) return;
    std::vector<shell::ClientId> bottomToTop;
    for (const unsigned long window : *stacking)
        if (clients_.contains(window)) bottomToTop.push_back(window);
    proxies_.Restack(bottomToTop);
}

void ClientWatcher::RefreshActive() {
    const auto active = ReadCardinals(display_, root_, atoms_.netActiveWindow, XA_WINDOW, 1);
    if (active && !active->empty() && clients_.contains(active->front())) proxies_.Activate(active->front());
}

// A client that vanished before it could be read is left out; the next client list will no longer name it.
void ClientWatcher::Report(Window window, bool withIcon) {
    const auto state = reader_.Read(window, withIcon);
    if (!state) {
        Forget(window);
        return;
    }
    clients_.insert(window);
    proxies_.Update(*state);
}

void ClientWatcher::OnClientProperty(const XPropertyEvent& event) {
    const Window window = event.window;
    const Atom atom = event.atom;
    if (atom == atoms_.netWmState || atom == atoms_.netWmWindowType) {
        if (!reader_.Listable(window)) {
            Forget(window);
            return;
        }
        if (!clients_.contains(window)) {
            Report(window, true);
            return;
        }
    }
    if (!clients_.contains(window)) return;
    if (atom == atoms_.netWmIcon) {
        Report(window, true);
    } else if (atom == atoms_.netWmName || atom == atoms_.wmName || atom == atoms_.netWmState ||
               atom == atoms_.wmState) {
        Report(window, false);
    }
}

void ClientWatcher::Forget(Window window) {
    if (clients_.erase(window) > 0) proxies_.Remove(window);
}

}  // namespace platform::native
