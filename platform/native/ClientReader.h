// Reading what the shell mirrors of one client from its properties: title (_NET_WM_NAME, else WM_NAME, else
// WM_ICON_NAME, each decoded by its type, cut to what a switch entry holds at a whole character), class
// (WM_CLASS), icon (_NET_WM_ICON, else WM_HINTS' pixmap), process, minimized and maximized state and where
// it is on the screen.
#pragma once

#include <X11/Xlib.h>

#include <optional>
#include <string>

#include "native/Atoms.h"
#include "shell/ClientState.h"

namespace platform::native {

class ClientReader {
  public:
    ClientReader(Display* display, const Atoms& atoms);

    // Whether the window is one of this process's own (marked with its process id).
    bool IsOwn(Window window) const;
    // Whether a listed client (this process's own windows are never listed) belongs on the task bar: not a
    // dock, desktop, tool bar, menu or splash, not asking to be left off it. Two reads, so that a new client
    // costs few round trips; a window that no longer exists is left to Read to find out.
    bool Listable(Window window) const;
    // The client's state (with its icon when `withIcon`); nothing when the window no longer exists.
    std::optional<shell::ClientState> Read(Window window, bool withIcon) const;

  private:
    std::string Title(Window window) const;
    std::string ClassName(Window window) const;
    HPOINTER Icon(Window window) const;
    bool Geometry(Window window, RECTL& rect) const;
    void State(Window window, shell::ClientState& state) const;

    Display* display_;
    const Atoms& atoms_;
};

// The longest start of `text` that fits in `maxBytes` bytes without cutting a UTF-8 character.
std::string ClipUtf8(const std::string& text, std::size_t maxBytes);

}  // namespace platform::native
