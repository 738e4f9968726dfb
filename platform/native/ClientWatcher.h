// Follows the window manager's clients on the watcher's connection and reports them to the proxy frames:
// the client list (additions and removals), the stacking order, the active window, and each client's title,
// icon, state and geometry as their properties change. Without an EWMH window manager the client list is
// missing and no client is reported. Only a client of the client list becomes a proxy: a withdrawn window
// changing its properties is no client. Events only mark what changed; Flush reads each changed property
// once, however many events a client sent since the last pass, so a flood of changes costs one read per
// client and pass and queues nothing. A destroyed client is forgotten before the list is read again, so that
// a new window given its id is a new client. Asked to, it gives proxies only to the clients whose windows
// overlap the platform's screen (the bar's monitor): a client moved off it loses its proxy, one moved onto
// it gets one.
#pragma once

#include <X11/Xlib.h>

#include <map>
#include <set>

#include "native/Atoms.h"
#include "native/ClientReader.h"
#include "shell/ProxyFrames.h"

namespace platform::native {

class ClientWatcher {
  public:
    ClientWatcher(Display* display, shell::ProxyFrames& proxies, bool onlyOnTheScreen);

    // Selects the root's property changes and reports what is there now.
    void Start();
    // Notes what the event changed.
    void Handle(const XEvent& event);
    // Reads and reports what changed since the last Flush; true when the clients' stacking order changed.
    bool Flush();
    // The platform's screen moved: every client is read again at the next Flush.
    void ScreenMoved();

  private:
    // What changed of a listed client since the last Flush (bits).
    enum Change : unsigned {
        kListing = 1u << 0,  // its type or state: whether it belongs on the task bar
        kDetails = 1u << 1,  // its title, state or geometry
        kIcon = 1u << 2,
    };

    void OnRootProperty(Atom atom);
    void OnClientProperty(const XPropertyEvent& event);
    void Mark(Window window, unsigned changes);
    void RefreshClientList();
    void RefreshStacking();
    void RefreshActive();
    void FlushClient(Window window, unsigned changes);
    void Report(Window window, bool withIcon);
    void Unlist(Window window);
    void Forget(Window window);

    Display* display_;
    Window root_;
    Atoms atoms_;
    ClientReader reader_;
    shell::ProxyFrames& proxies_;
    bool onlyOnTheScreen_;
    std::set<Window> listed_;             // in the client list, their changes selected
    std::set<Window> clients_;            // those with a proxy
    std::set<Window> offScreen_;          // those without one only because they are off the screen
    std::map<Window, unsigned> changed_;  // listed clients changed since the last Flush
    std::set<Window> destroyed_;          // listed clients destroyed since the last Flush
    bool clientListChanged_ = false;
    bool stackingChanged_ = false;
    bool activeChanged_ = false;
};

}  // namespace platform::native
