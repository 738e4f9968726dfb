// The Window List: a hidden top-level frame with a FID_CLIENT child of class "WindowList", on a shell thread
// with its own anchor block, queue and message loop. Notify sends a switch-list notification to the client;
// the window manager's cross-thread send lets any thread do that, the Window List's own included.
#pragma once

#include <atomic>
#include <mutex>

#include "platform/dos.h"
#include "platform/win.h"

namespace platform::shell {

class WindowList {
  public:
    static WindowList& Get();

    bool Start();
    void Stop();
    // Sends WM_SWITCHLISTNOTIFY (kind in mp1's low half, handle in mp2) when the Window List runs.
    void Notify(USHORT kind, HSWITCH hsw) const;

  private:
    static void ThreadMain(THREADARG self);
    void Run();

    std::mutex startStop_;
    TID thread_ = 0;
    HEV ready_ = NULLHANDLE;
    std::atomic<HMQ> queue_{NULLHANDLE};
    std::atomic<HWND> client_{NULLHANDLE};
};

}  // namespace platform::shell
