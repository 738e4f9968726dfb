// Native mode: the X server is the desktop. NativeDesktop follows the real window manager's clients and
// makes each a proxy frame with a switch entry (see platform/README.md), and carries the bar's window
// actions on them to the window manager. Start the platform and the Window List first.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/types.h"

namespace platform::native {

// One monitor of the X screen, in root coordinates (y down); the sizes in millimetres are 0 where unknown.
struct Monitor {
    std::string name;
    int x = 0, y = 0, width = 0, height = 0;
    bool primary = false;
    int mmWidth = 0, mmHeight = 0;
    bool xineramaOnly = false;  // a head that only Xinerama lists: one X screen of several joined
};

// The display's monitors in the order that --monitor=N counts them; empty when it cannot be opened.
std::vector<Monitor> ListMonitors(const char* displayName = nullptr);
// The monitor that `choice` names ("primary", a monitor's name, or its index in `monitors`); the primary
// monitor (else the first) when none is named so. Null only for an empty list.
const Monitor* ChooseMonitor(const std::vector<Monitor>& monitors, std::string_view choice);

class NativeDesktop {
  public:
    enum class End {
        DisplayLost,  // the connection to the X server broke
        Stopped,      // Stop() was called
    };

    // Opens two connections to the display (events; requests) and makes the platform's screen the
    // rectangle of the monitor that `monitor` names ("primary", a name or an index of ListMonitors; the
    // primary monitor when it names none); null when the display cannot be opened. With
    // `onlyTasksOnTheMonitor` only the clients whose windows overlap that monitor become proxies.
    static std::unique_ptr<NativeDesktop> Open(const char* displayName = nullptr,
                                               const std::string& monitor = "primary",
                                               bool onlyTasksOnTheMonitor = false);
    virtual ~NativeDesktop() = default;

    // Grabs the hot keys on the root window, so that they reach the input stream (with the release of
    // their KC_SHIFT/KC_CTRL/KC_ALT shift keys) whichever program has the focus, giving up the keys grabbed
    // before. From any thread, before or while Run runs: the X thread grabs them at once.
    virtual void GrabHotKeys(ULONG shiftFlags, UCHAR forwardScan, UCHAR reverseScan) = 0;
    // Runs `ready` on the X thread as soon as Run has reported the clients that were there when it started
    // (for work that looks for real programs, such as an installation script). Call before Run.
    virtual void WhenReady(std::function<void()> ready) = 0;
    // Runs `moved` on the X thread after the platform's screen became another rectangle (the chosen
    // monitor changed, went away or came back). Call before Run.
    virtual void WhenScreenMoves(std::function<void()> moved) = 0;
    // The name of the monitor that is the platform's screen now.
    virtual std::string MonitorName() const = 0;
    // Follows the clients until Stop is called or the display goes away; the proxies are gone when it
    // returns.
    virtual End Run() = 0;
    // Ends Run from any thread.
    virtual void Stop() = 0;
    // Whether Run has reported the clients that were there when it started.
    virtual bool Ready() const = 0;
    // The proxy frame of X window `window`, 0 when it has none (for tests and tools).
    virtual HWND ProxyOf(unsigned long window) const = 0;
    // Whether a desktop of this process has its display open.
    static bool AnyOpen();
};

// Joins the display as a program of its own rather than as the desktop host: until the process ends, its
// own top-level windows are X windows and the display's clients are foreign windows of its desktop. True
// once their list is known, or when a desktop of this process is already open. A process whose
// environment names a display in DRAVLEN_DISPLAY joins it by itself at its first enumeration of the
// desktop's windows.
bool JoinDisplay(const char* displayName = nullptr);

}  // namespace platform::native
