#include "dos/AlternateSignalStack.h"

#include <sys/mman.h>

namespace platform::dos {

AlternateSignalStack::AlternateSignalStack() {
    memory_ = mmap(nullptr, kSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory_ == MAP_FAILED) {
        memory_ = nullptr;
        return;
    }
    stack_t ours{};
    ours.ss_sp = memory_;
    ours.ss_size = kSize;
    sigaltstack(&ours, &previous_);
}

AlternateSignalStack::~AlternateSignalStack() {
    if (!memory_) return;
    if (previous_.ss_flags & SS_DISABLE) {
        stack_t none{};
        none.ss_flags = SS_DISABLE;
        sigaltstack(&none, nullptr);
    } else {
        sigaltstack(&previous_, nullptr);
    }
    munmap(memory_, kSize);
}

}  // namespace platform::dos
