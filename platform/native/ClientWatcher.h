// Follows the window manager's clients on the watcher's connection and reports them to the proxy frames:
// the client list (additions and removals), the stacking order, the active window, and each client's title,
// icon, state and geometry as their properties change. Without an EWMH window manager the client list is
// missing and no client is reported.
#pragma once

#include <X11/Xlib.h>

#include <set>

#include "native/Atoms.h"
#include "native/ClientReader.h"
#include "shell/ProxyFrames.h"

namespace platform::native {

class ClientWatcher {
  public:
    ClientWatcher(Display* display, shell::ProxyFrames& proxies);

    // Selects the root's property changes and reports what is there now.
    void Start();
    void Handle(const XEvent& event);

  private:
    void RefreshClientList();
    void RefreshStacking();
    void RefreshActive();
    void Report(Window window, bool withIcon);
    void OnClientProperty(const XPropertyEvent& event);
    void Forget(Window window);

    Display* display_;
    Window root_;
    Atoms atoms_;
    ClientReader reader_;
    shell::ProxyFrames& proxies_;
    std::set<Window> clients_;  // those with a proxy
};

}  // namespace platform::native
