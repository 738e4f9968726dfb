// One bar per Wayland compositor, and the commands other `dravlen` invocations send it. The running bar
// listens on dravlen-<WAYLAND_DISPLAY>.socket in the user's runtime folder, readable and writable by its
// owner only, and takes commands only from a peer of its own user. A second bar finds the first there and
// is refused.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "BarCommand.h"

namespace host {

class BarSocket {
  public:
    // Listens on the compositor's socket; null with the reason when a bar already runs there or the socket
    // cannot be made.
    static std::unique_ptr<BarSocket> Acquire(std::string& whyNot);
    // Stops listening and removes the socket; a `--quit` waiting on it hears that the bar has ended.
    ~BarSocket();
    BarSocket(const BarSocket&) = delete;
    BarSocket& operator=(const BarSocket&) = delete;

    // From now on a thread of its own accepts commands and hands each to `command`. Call once.
    void Listen(std::function<void(BarCommand)> command);
    void StopListening();

  private:
    BarSocket(int listening, std::string path);
    void Accept(const std::function<void(BarCommand)>& command);

    int listening_;
    std::string path_;
    int wake_[2] = {-1, -1};  // a pipe: a byte in it ends the listening thread
    int quitting_ = -1;       // the connection of a --quit, answered by the socket's end
    std::thread listener_;
};

// The socket's path for the compositor named by WAYLAND_DISPLAY; empty without XDG_RUNTIME_DIR.
std::string BarSocketPath();

// Sends `command` to the bar running on the compositor. For Quit, returns once the bar has ended. False
// with the reason when no bar runs there or it did not answer in time.
bool SendBarSocketCommand(BarCommand command, std::string& whyNot);

}  // namespace host
