// System values and system colours, with their defaults. Guarded by the window manager's lock, except Get
// which reads one aligned word.
#pragma once

#include <array>
#include <atomic>

#include "platform/win.h"

namespace platform::win {

class SystemValues {
  public:
    SystemValues();

    static bool ValidValue(LONG index) { return index >= 0 && index < SV_CSYSVALUES; }
    static bool ValidColor(LONG index) { return index >= SYSCLR_FIRST && index <= SYSCLR_LAST; }

    LONG Get(LONG index) const { return values_[index].load(std::memory_order_relaxed); }
    void Set(LONG index, LONG value) { values_[index].store(value, std::memory_order_relaxed); }
    LONG Color(LONG index) const { return colors_[index - SYSCLR_FIRST].load(std::memory_order_relaxed); }
    void SetColor(LONG index, LONG rgb) {
        colors_[index - SYSCLR_FIRST].store(rgb, std::memory_order_relaxed);
    }

  private:
    std::array<std::atomic<LONG>, SV_CSYSVALUES> values_{};
    std::array<std::atomic<LONG>, SYSCLR_LAST - SYSCLR_FIRST + 1> colors_{};
};

}  // namespace platform::win
