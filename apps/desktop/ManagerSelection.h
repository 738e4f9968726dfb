// One bar per X screen, by the X convention for managers: the running bar owns the selection
// _DRAVLEN_S<screen> through a window of its own and announces it with a MANAGER client message on the
// root. Another `dravlen` finds the bar as the selection's owner and sends it commands (BarCommand.h); a
// bar that takes over (--replace) takes the selection, and the old bar ends when it loses it.
#pragma once

#include <X11/Xlib.h>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "BarCommand.h"

namespace host {

class ManagerSelection {
  public:
    // Takes the selection on the display's default screen (refused without an EWMH window manager). Held by a
    // running bar: refused unless `replace`, which takes it and waits until the old bar has ended. Null with
    // the reason when refused.
    static std::unique_ptr<ManagerSelection> Acquire(bool replace, std::string& whyNot);
    // Stops listening and gives the selection up (its window goes, which tells a bar that took over that
    // this one has ended).
    ~ManagerSelection();
    ManagerSelection(const ManagerSelection&) = delete;
    ManagerSelection& operator=(const ManagerSelection&) = delete;

    // From now on a thread of its own reads the connection: each command goes to `command`, and the loss
    // of the selection to another bar to `lost` (once). Call once.
    void Listen(std::function<void(BarCommand)> command, std::function<void()> lost);
    // Ends the listening thread; the selection stays ours.
    void StopListening();

  private:
    ManagerSelection(Display* display, Atom selection, Window owner);
    void ReadEvents(const std::function<void(BarCommand)>& command, const std::function<void()>& lost);

    Display* display_;
    Atom selection_;
    Atom commandType_;
    Window owner_;
    std::atomic<bool> lost_{false};  // the connection broke
    int wake_[2] = {-1, -1};         // a pipe: a byte in it ends the listening thread
    std::thread listener_;
};

}  // namespace host
