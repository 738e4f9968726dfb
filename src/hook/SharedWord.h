// One word of the hooks' shared state: an atomic read and written with relaxed ordering, so that every access
// is the plain load or store of the original shared segment and still no data race.
#pragma once

#include <atomic>

template <typename T>
class SharedWord {
  public:
    constexpr SharedWord(T value = T{}) : value_(value) {}
    SharedWord(const SharedWord&) = delete;
    SharedWord& operator=(const SharedWord&) = delete;

    operator T() const { return value_.load(std::memory_order_relaxed); }
    SharedWord& operator=(T value) {
        value_.store(value, std::memory_order_relaxed);
        return *this;
    }

  private:
    std::atomic<T> value_;
    static_assert(std::atomic<T>::is_always_lock_free, "a shared word must be a plain machine word");
};
