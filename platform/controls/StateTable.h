// The private state of each window of a control class, kept beside the window (not in its window words,
// which belong to programs that subclass the control) from WM_CREATE until WM_DESTROY.
#pragma once

#include <memory>
#include <mutex>
#include <unordered_map>
#include <utility>

#include "platform/win.h"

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
    // The body of a control's window procedure: WM_CREATE makes the window's state and WM_DESTROY drops it
    // once `dispatch` has seen it; every message goes to `dispatch(hwnd, state, msg, mp1, mp2)`. A window
    // without state gets default processing.
    template <typename Dispatch>
    MRESULT Route(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2, Dispatch dispatch) {
        State* state = msg == WM_CREATE ? &Create(hwnd) : Find(hwnd);
        if (state == nullptr) return WinDefWindowProc(hwnd, msg, mp1, mp2);
        MRESULT result = dispatch(hwnd, *state, msg, mp1, mp2);
        if (msg == WM_DESTROY) Remove(hwnd);
        return result;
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
