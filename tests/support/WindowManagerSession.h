// An Xvfb server of the test's own with a window manager (openbox, or i3) managing it. Started() is false
// (and Why() says why) when either cannot start; tests then skip. Without a window manager
// (`withWindowManager` false, or Manager::Bare) the display has no EWMH support at all.
#pragma once

#include <X11/Xlib.h>

#include <memory>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "XvfbServer.h"

// Lets the connection die with its server without ending the process (Xlib's default).
void SurviveDisplayLoss(Display* display);

class WindowManagerSession {
  public:
    enum class Manager { Bare, Openbox, I3 };
    explicit WindowManagerSession(bool withWindowManager = true)
        : WindowManagerSession(withWindowManager ? Manager::Openbox : Manager::Bare) {}
    explicit WindowManagerSession(Manager manager);
    ~WindowManagerSession();
    WindowManagerSession(const WindowManagerSession&) = delete;
    WindowManagerSession& operator=(const WindowManagerSession&) = delete;

    bool Started() const { return started_; }
    const std::string& Why() const { return why_; }
    const std::string& DisplayName() const { return xvfb_.Display(); }
    // The test's own connection, watching the root's properties.
    Display* Peer() const { return peer_; }
    // Ends the X server, as a display going away.
    void KillServer();

    // Waits for X events on the peer connection until `done` holds or `realTimeoutMs` passed.
    template <typename Done>
    bool WaitFor(Done done, int realTimeoutMs = 10000) {
        for (int waited = 0; !done(); waited += kWaitSliceMs) {
            if (waited >= realTimeoutMs) return false;
            WaitForEvents(kWaitSliceMs);
        }
        return true;
    }

    // The root's window property (a window id), 0 when it has none.
    unsigned long RootWindowProperty(const char* name) const;
    bool RootHasProperty(const char* name) const;
    // The window manager's clients (_NET_CLIENT_LIST), oldest first.
    std::vector<Window> ClientList() const;
    // Asks the window manager to activate `client`, as a pager does (_NET_ACTIVE_WINDOW).
    void Activate(Window client) const;
    // Whether the window manager lists a client whose WM_CLASS has the class `resClass`.
    bool ManagesClientOfClass(const std::string& resClass) const;

  private:
    static constexpr int kWaitSliceMs = 20;
    static constexpr int kProbeAttempts = 5;
    static constexpr int kProbeWaitMs = 1000;
    bool StartWindowManager(Manager manager);
    bool ProbeManaged();
    bool ClientListed(Window window) const;
    void WaitForEvents(int realTimeoutMs);

    XvfbServer xvfb_;
    std::unique_ptr<ChildProcess> windowManager_;
    std::string configFile_;  // i3's, written for the session
    Display* peer_ = nullptr;
    bool started_ = false;
    std::string why_;
};
