// The proxy frame of one foreign client: a top-level window of class "NativeProxy" that is never drawn,
// with a FID_SYSMENU child that allows minimize, maximize, restore, close and, where the foreign system can
// hide a client, hide. It answers WM_QUERYFRAMEINFO as a frame,
// WM_QUERYICON with the client's icon, and turns a close (WM_SYSCOMMAND SC_CLOSE, WM_CLOSE) into a request.
#pragma once

#include "platform/win.h"
#include "shell/ClientState.h"

namespace platform::shell {

class ProxyWindow {
  public:
    static bool RegisterClasses(HAB hab);
    // A proxy for the client in this state, its requests going to `requests`; 0 on failure.
    static HWND Create(const ClientState& state, ClientRequests& requests);
    static void SetIcon(HWND hwnd, HPOINTER icon);
    static ClientId ClientOf(HWND hwnd);
};

}  // namespace platform::shell
