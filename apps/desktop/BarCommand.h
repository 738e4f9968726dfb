// The commands a `dravlen` invocation sends to the running bar: a client message of type
// _DRAVLEN_COMMAND (format 32, the command in its first word) to the owner of the bar's manager selection.
#pragma once

#include <X11/Xlib.h>

#include <string>

namespace host {

enum class BarCommand : long {
    OpenSettings = 1,   // open the settings notebook, as the bar's menu does
    Quit = 2,           // end in order, as a stop signal does
    CycleForward = 3,   // on Wayland: the forward hot key, as the compositor's binding of it asks
    CycleBackward = 4,  // on Wayland: the backward hot key
};

inline constexpr char kCommandMessageType[] = "_DRAVLEN_COMMAND";

// The manager selection of the display's default screen: _DRAVLEN_S<screen>.
Atom BarSelectionAtom(Display* display);

// Waits until `window` is destroyed (true), for at most `timeoutMs`; true also when it never existed.
bool WaitUntilDestroyed(Display* display, Window window, int timeoutMs);

// Sends `command` to the bar running on the display named by DISPLAY. For Quit, returns once the bar has
// ended. False with the reason when there is no display or no bar, or the bar did not end in time.
bool SendBarCommand(BarCommand command, std::string& whyNot);

}  // namespace host
