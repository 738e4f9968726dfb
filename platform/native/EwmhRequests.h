// The proxies' requests, sent to the window manager as EWMH client messages on a connection of their own
// (requests come from any thread): activate (source: pager), iconify (WM_CHANGE_STATE), the maximized
// state, and close (_NET_CLOSE_WINDOW when the window manager supports it, else WM_DELETE_WINDOW when the
// client takes it; nothing is killed).
#pragma once

#include <X11/Xlib.h>

#include <atomic>
#include <mutex>

#include "native/Atoms.h"
#include "shell/ClientState.h"

namespace platform::native {

class EwmhRequests final : public shell::ClientRequests {
  public:
    // Takes the connection; `Created()` is false when there is none.
    explicit EwmhRequests(Display* display);
    ~EwmhRequests() override;
    EwmhRequests(const EwmhRequests&) = delete;
    EwmhRequests& operator=(const EwmhRequests&) = delete;

    bool Created() const { return display_ != nullptr; }
    // The display is gone: no more requests are sent.
    void Abandon() { abandoned_ = true; }

    void Activate(shell::ClientId id) override;
    void Iconify(shell::ClientId id) override;
    void Maximize(shell::ClientId id, bool maximized) override;
    void Close(shell::ClientId id) override;
    bool CanHide() const override { return true; }

  private:
    void SendToRoot(Window window, Atom type, long l0, long l1 = 0, long l2 = 0, long l3 = 0);
    bool Supports(Atom atom);
    bool TakesDelete(Window window);

    std::mutex mutex_;
    Display* display_;
    Atoms atoms_;
    std::atomic<bool> abandoned_{false};
};

}  // namespace platform::native
