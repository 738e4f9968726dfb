// The private state of each window of a control class, kept beside the window (not in its window words,
// which belong to programs that subclass the control) from WM_CREATE until WM_DESTROY.
#pragma once

#include <memory>
#include <mutex>
#include <unordered_map>
#include <utility>

#include "platform/types.h"

namespace platform::controls {

template <typename State>
class StateTable {
  public:
    template <typename... Args>
    State& Create(HWND hwnd, Args&&... args) {
        auto state = std::make_unique<State>(std::forward<Args>(args)...);
        std::lock_guard lock(mutex_);
        auto& slot = states_[hwnd];
        slot = std::move(state);
        return *slot;
    }
    State* Find(HWND hwnd) {
        std::lock_guard lock(mutex_);
        auto it = states_.find(hwnd);
        return it == states_.end() ? nullptr : it->second.get();
    }
    void Remove(HWND hwnd) {
        std::unique_ptr<State> gone;
        std::lock_guard lock(mutex_);
        auto it = states_.find(hwnd);
        if (it == states_.end()) return;
        gone = std::move(it->second);
        states_.erase(it);
    }

  private:
    std::mutex mutex_;
    std::unordered_map<HWND, std::unique_ptr<State>> states_;
};

}  // namespace platform::controls
