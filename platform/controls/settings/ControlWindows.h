// The window procedure of a settings control class whose windows' state is an object of the control's own
// class, kept in a StateTable from WM_CREATE until WM_DESTROY. ControlWindows<T>::Proc builds a
// T(hwnd, create record) on WM_CREATE, hands every later message to T::Dispatch and deletes the object on
// WM_DESTROY.
#pragma once

#include "controls/StateTable.h"
#include "platform/win.h"

namespace platform::controls {

template <typename Control>
class ControlWindows {
  public:
    static MRESULT Proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
        if (msg == WM_CREATE) {
            controls_.Create(hwnd, hwnd, *static_cast<const CREATESTRUCT*>(mp2));
            return nullptr;
        }
        if (msg == WM_DESTROY) {
            controls_.Remove(hwnd);
            return nullptr;
        }
        Control* control = controls_.Find(hwnd);
        if (control == nullptr) return WinDefWindowProc(hwnd, msg, mp1, mp2);
        return control->Dispatch(msg, mp1, mp2);
    }
    // The object of a window of this class; null for other windows.
    static Control* Find(HWND hwnd) { return controls_.Find(hwnd); }

  private:
    static inline StateTable<Control> controls_;
};

}  // namespace platform::controls
