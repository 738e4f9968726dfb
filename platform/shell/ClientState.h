// What the shell knows of one client of a foreign window system: the state its proxy frame mirrors.
#pragma once

#include <cstdint>
#include <string>

#include "platform/types.h"

namespace platform::shell {

// A client's id in its own window system (an X window).
using ClientId = std::uint64_t;

struct ClientState {
    ClientId id = 0;
    std::string title;
    std::string className;       // the class part of its WM_CLASS; empty when it has none
    HPOINTER icon = NULLHANDLE;  // handed over to the proxy, which destroys it when it is replaced
    PID process = 0;
    bool minimized = false;
    bool maximized = false;
    RECTL rect{};  // on the screen, y upwards
};

// What a proxy asks the foreign window system to do with its client.
class ClientRequests {
  public:
    virtual ~ClientRequests() = default;
    virtual void Activate(ClientId id) = 0;
    virtual void Iconify(ClientId id) = 0;
    virtual void Maximize(ClientId id, bool maximized) = 0;
    virtual void Close(ClientId id) = 0;
    // Whether the foreign system can hide a client (X: iconified, shown as hidden): the proxies' system
    // menu then offers SC_HIDE.
    virtual bool CanHide() const = 0;
};

}  // namespace platform::shell
