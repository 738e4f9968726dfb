#include "native/ClientWatcher.h"

#include <X11/Xatom.h>

#include <vector>

#include "native/Properties.h"
#include "platform/win.h"
#include "platform/win_system.h"

namespace platform::native {
namespace {

// More clients than any desktop holds; a longer list is cut.
constexpr long kMostClients = 4096;
constexpr long kClientEvents = PropertyChangeMask | StructureNotifyMask;

bool OnTheScreen(const RECTL& rect) {
    return rect.xLeft < WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN) && rect.xRight > 0 &&
           rect.yBottom < WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN) && rect.yTop > 0;
}

}  // namespace

ClientWatcher::ClientWatcher(Display* display, shell::ProxyFrames& proxies, bool onlyOnTheScreen)
    : display_(display),
      root_(DefaultRootWindow(display)),
      atoms_(display),
      reader_(display, atoms_),
      proxies_(proxies),
      onlyOnTheScreen_(onlyOnTheScreen) {}

void ClientWatcher::Start() {
    XSelectInput(display_, root_, PropertyChangeMask);
    clientListChanged_ = true;
    Flush();
}

void ClientWatcher::Handle(const XEvent& event) {
    switch (event.type) {
        case PropertyNotify:
            if (event.xproperty.window == root_)
                OnRootProperty(event.xproperty.atom);
            else
                OnClientProperty(event.xproperty);
            return;
        case ConfigureNotify:
            Mark(event.xconfigure.window, kDetails);
            return;
        case DestroyNotify:
            if (listed_.contains(event.xdestroywindow.window)) destroyed_.insert(event.xdestroywindow.window);
            return;
        default:
            return;
    }
}

void ClientWatcher::OnRootProperty(Atom atom) {
    if (atom == atoms_.netClientList) clientListChanged_ = true;
    if (atom == atoms_.netClientListStacking) stackingChanged_ = true;
    if (atom == atoms_.netActiveWindow) activeChanged_ = true;
}

void ClientWatcher::OnClientProperty(const XPropertyEvent& event) {
    const Atom atom = event.atom;
    if (atom == atoms_.netWmState) {
        Mark(event.window, kListing | kDetails);
    } else if (atom == atoms_.netWmWindowType) {
        Mark(event.window, kListing);
    } else if (atom == atoms_.netWmIcon || atom == XA_WM_HINTS) {
        Mark(event.window, kIcon);
    } else if (atom == atoms_.netWmName || atom == XA_WM_NAME || atom == XA_WM_ICON_NAME ||
               atom == atoms_.wmState) {
        Mark(event.window, kDetails);
    }
}

// Only listed clients are marked, so what waits for the next Flush is bounded by the client list.
void ClientWatcher::Mark(Window window, unsigned changes) {
    if (listed_.contains(window)) changed_[window] |= changes;
}

// The destroyed clients and the client list first (new clients are read whole), then each changed client
// once, then the stacking and the active window, which name the proxies made before them. A destroyed client
// goes before the list is read: a new window may already have its id.
bool ClientWatcher::Flush() {
    for (const Window window : destroyed_) Unlist(window);
    destroyed_.clear();
    if (clientListChanged_) RefreshClientList();
    std::map<Window, unsigned> changed;
    changed.swap(changed_);
    for (const auto& [window, changes] : changed) FlushClient(window, changes);
    const bool restacked = stackingChanged_;
    if (stackingChanged_) RefreshStacking();
    if (activeChanged_) RefreshActive();
    return restacked;
}

void ClientWatcher::ScreenMoved() {
    for (const Window window : listed_) changed_[window] |= kDetails;
}

void ClientWatcher::RefreshClientList() {
    clientListChanged_ = false;
    const auto list = ReadCardinals(display_, root_, atoms_.netClientList, XA_WINDOW, kMostClients);
    const std::set<Window> listed = list ? std::set<Window>(list->begin(), list->end()) : std::set<Window>();
    for (auto it = listed_.begin(); it != listed_.end();) {
        const Window gone = *it++;
        if (!listed.contains(gone)) Unlist(gone);
    }
    for (const Window window : listed) {
        // Selecting on our own window would replace the events it selected on this connection.
        if (listed_.contains(window) || reader_.IsOwn(window)) continue;
        XSelectInput(display_, window, kClientEvents);
        listed_.insert(window);
        changed_[window] |= kListing;
    }
    stackingChanged_ = activeChanged_ = true;
}

void ClientWatcher::RefreshStacking() {
    stackingChanged_ = false;
    const auto stacking =
        ReadCardinals(display_, root_, atoms_.netClientListStacking, XA_WINDOW, kMostClients);
    if (!stacking) return;
    std::vector<shell::ClientId> bottomToTop;
    for (const unsigned long window : *stacking)
        if (clients_.contains(window)) bottomToTop.push_back(window);
    proxies_.Restack(bottomToTop);
}

void ClientWatcher::RefreshActive() {
    activeChanged_ = false;
    const auto active = ReadCardinals(display_, root_, atoms_.netActiveWindow, XA_WINDOW, 1);
    if (active && !active->empty() && clients_.contains(active->front())) proxies_.Activate(active->front());
}

void ClientWatcher::FlushClient(Window window, unsigned changes) {
    if (!listed_.contains(window)) return;
    if (changes & kListing) {
        if (!reader_.Listable(window)) {
            Forget(window);
            return;
        }
        if (!clients_.contains(window)) {
            Report(window, true);
            return;
        }
    }
    if (offScreen_.contains(window) && (changes & kDetails)) Report(window, true);
    if (clients_.contains(window) && (changes & (kDetails | kIcon))) Report(window, (changes & kIcon) != 0);
}

// A client that vanished before it could be read is left out; the next client list will no longer name it.
// A new proxy gets the client's icon. Where only the screen's clients have proxies, a client is first read
// without its icon, and again with it once it is known to be on the screen.
void ClientWatcher::Report(Window window, bool withIcon) {
    const bool wantsIcon = withIcon || !clients_.contains(window);
    auto state = reader_.Read(window, wantsIcon && !onlyOnTheScreen_);
    if (state && onlyOnTheScreen_) {
        if (!OnTheScreen(state->rect)) {
            Forget(window);
            offScreen_.insert(window);
            return;
        }
        if (wantsIcon) state = reader_.Read(window, true);
    }
    if (!state) {
        Forget(window);
        return;
    }
    offScreen_.erase(window);
    clients_.insert(window);
    proxies_.Update(*state);
}

// A window that left the client list (withdrawn or destroyed) sends us nothing more.
void ClientWatcher::Unlist(Window window) {
    Forget(window);
    listed_.erase(window);
    changed_.erase(window);
    XSelectInput(display_, window, NoEventMask);
}

void ClientWatcher::Forget(Window window) {
    offScreen_.erase(window);
    if (clients_.erase(window) > 0) proxies_.Remove(window);
}

}  // namespace platform::native
