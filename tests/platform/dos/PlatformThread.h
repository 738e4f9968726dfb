// A thread started by DosCreateThread around a callable, so that a test knows its id from the start (to ask
// whether it waits, to kill it) and joins it with DosWaitThread.
#pragma once

#include <functional>
#include <utility>

#include "platform/dos.h"

class PlatformThread {
  public:
    explicit PlatformThread(std::function<void()> body) : body_(std::move(body)) {
        if (DosCreateThread(&tid_, Run, reinterpret_cast<THREADARG>(this), 0, 0) != NO_ERROR) tid_ = 0;
    }
    ~PlatformThread() { Join(); }
    PlatformThread(const PlatformThread&) = delete;
    PlatformThread& operator=(const PlatformThread&) = delete;

    TID Id() const { return tid_; }
    void Join() {
        if (tid_ != 0) DosWaitThread(&tid_, DCWW_WAIT);
    }

  private:
    static void Run(THREADARG self) { reinterpret_cast<PlatformThread*>(self)->body_(); }

    std::function<void()> body_;
    TID tid_ = 0;
};
