// Reading what the shell mirrors of one client from its properties: title (_NET_WM_NAME, else WM_NAME, else
// WM_ICON_NAME, each decoded by its type, cut to what a switch entry holds at a whole character), class
// (WM_CLASS), icon (_NET_WM_ICON, else WM_HINTS' pixmap), process, minimized and maximized state and where
// it is on the screen.
#pragma once

#include <X11/Xlib.h>

#include <optional>
#include <string>
#include <vector>

#include "native/Atoms.h"
#include "native/WindowReads.h"
#include "shell/ClientState.h"

namespace platform::native {

class ClientReader {
  public:
    ClientReader(Display* display, const Atoms& atoms);

    // Whether the window is one of this process's own (marked with its process id).
    bool IsOwn(Window window) const;
    // Whether a listed client (this process's own windows are never listed) belongs on the task bar: not a
    // dock, desktop, tool bar, menu or splash, not asking to be left off it. Two reads in one round trip; a
    // window that no longer exists is left to Read to find out.
    bool Listable(Window window) const;
    // The client's state (with its icon when `withIcon`), read in one round trip; nothing when the window
    // no longer exists.
    std::optional<shell::ClientState> Read(Window window, bool withIcon) const;

  private:
    // What Read asked for, by the numbers WindowReads gave.
    struct TitleReads {
        std::size_t netWmName, wmName, wmIconName;
    };
    struct StateReads {
        std::size_t netWmState, wmState;
    };

    std::string Title(WindowReads& reads, const TitleReads& asked) const;
    std::string ClassName(const std::optional<TypedText>& wmClass) const;
    HPOINTER Icon(Window window, const std::optional<std::vector<unsigned long>>& netWmIcon) const;
    static RECTL RectOf(const RootPlace& place);
    void State(WindowReads& reads, const StateReads& asked, shell::ClientState& state) const;

    Display* display_;
    const Atoms& atoms_;
};

// The longest start of `text` that fits in `maxBytes` bytes without cutting a UTF-8 character.
std::string ClipUtf8(const std::string& text, std::size_t maxBytes);

}  // namespace platform::native
