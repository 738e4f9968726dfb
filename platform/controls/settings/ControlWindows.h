// The private state of each window of a settings control class, an object of the control's own class kept
// beside the window (its window words belong to programs that subclass the control) from WM_CREATE until
// WM_DESTROY. ControlWindows<T>::Proc is the class's window procedure: it builds a T(hwnd, create record)
// on WM_CREATE, hands every later message to T::Dispatch and deletes the object on WM_DESTROY.
#pragma once

#include <memory>
#include <mutex>
#include <unordered_map>

#include "platform/win.h"

namespace platform::controls {

template <typename Control>
class ControlWindows {
  public:
    static MRESULT Proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
        if (msg == WM_CREATE) {
            Add(hwnd, std::make_unique<Control>(hwnd, *static_cast<const CREATESTRUCT*>(mp2)));
            return nullptr;
        }
        if (msg == WM_DESTROY) {
            Remove(hwnd);
            return nullptr;
        }
        Control* control = Find(hwnd);
        if (control == nullptr) return WinDefWindowProc(hwnd, msg, mp1, mp2);
        return control->Dispatch(msg, mp1, mp2);
    }

  private:
    static void Add(HWND hwnd, std::unique_ptr<Control> control) {
        std::lock_guard lock(mutex_);
        controls_[hwnd] = std::move(control);
    }
    static Control* Find(HWND hwnd) {
        std::lock_guard lock(mutex_);
        auto it = controls_.find(hwnd);
        return it == controls_.end() ? nullptr : it->second.get();
    }
    static void Remove(HWND hwnd) {
        std::unique_ptr<Control> gone;
        std::lock_guard lock(mutex_);
        auto it = controls_.find(hwnd);
        if (it == controls_.end()) return;
        gone = std::move(it->second);
        controls_.erase(it);
    }

    static inline std::mutex mutex_;
    static inline std::unordered_map<HWND, std::unique_ptr<Control>> controls_;
};

}  // namespace platform::controls
