// The default window procedure: what a window does with a message its own procedure passes on.
#include <atomic>

#include "platform/win.h"
#include "platform/win_pointer.h"
#include "win/WindowText.h"

namespace {

std::atomic<void (*)()> showArrow{nullptr};

void ShowArrow() {
    if (auto show = showArrow.load()) show();
}

}  // namespace

void platform::win::SetShowArrowPointer(void (*show)()) {
    showArrow.store(show);
}

MRESULT WinDefWindowProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    switch (msg) {
        case WM_SETWINDOWPARAMS:
        case WM_QUERYWINDOWPARAMS:
            return platform::win::DefaultWindowParams(hwnd, msg, static_cast<PWNDPARAMS>(mp1));
        case WM_PAINT:
            WinValidateRect(hwnd, nullptr, FALSE);
            return nullptr;
        case WM_CLOSE:
            WinPostMsg(hwnd, WM_QUIT, nullptr, nullptr);
            return nullptr;
        case WM_CONTROLPOINTER:
            return mp2;
        case WM_MOUSEMOVE:
            ShowArrow();
            return MRFROMLONG(TRUE);
        case WM_CHAR:
            // A key the window does not use goes on up the owner chain (a dialog moves the focus with it).
            if (HWND owner = WinQueryWindow(hwnd, QW_OWNER)) return WinSendMsg(owner, WM_CHAR, mp1, mp2);
            return nullptr;
        default:
            return nullptr;
    }
}
