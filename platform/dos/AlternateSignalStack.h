// A signal stack of the calling thread's own, for handlers of memory faults (a stack overflow leaves no
// room on the thread's stack). The previous alternate stack is put back when the object goes: the
// sanitizers' runtime fails at thread exit if a thread ends with a foreign alternate stack in place.
#pragma once

#include <signal.h>

#include <cstddef>

namespace platform::dos {

class AlternateSignalStack {
  public:
    AlternateSignalStack();
    ~AlternateSignalStack();
    AlternateSignalStack(const AlternateSignalStack&) = delete;
    AlternateSignalStack& operator=(const AlternateSignalStack&) = delete;

  private:
    // Handlers run ordinary (and, in checked builds, instrumented) code: give them room.
    static constexpr std::size_t kSize = 256 * 1024;
    void* memory_ = nullptr;
    stack_t previous_{};
};

}  // namespace platform::dos
