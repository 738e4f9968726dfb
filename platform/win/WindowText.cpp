// Window text, kept by WinDefWindowProc's answers to WM_SETWINDOWPARAMS and WM_QUERYWINDOWPARAMS, so that a
// window procedure can keep its text elsewhere.
#include "win/WindowText.h"

#include <algorithm>
#include <cstring>

#include "win/ThreadState.h"
#include "win/WindowManager.h"

using namespace platform::win;

BOOL WinSetWindowText(HWND hwnd, PCSZ pszText) {
    if (WindowManager::Get().table.Find(hwnd) == nullptr) return Fail<BOOL>(PMERR_INVALID_HWND, FALSE);
    const char* text = pszText ? pszText : "";
    WNDPARAMS wp{};
    wp.fsStatus = WPM_TEXT;
    wp.cchText = static_cast<ULONG>(std::strlen(text));
    wp.pszText = const_cast<PSZ>(text);
    return WinSendMsg(hwnd, WM_SETWINDOWPARAMS, MPFROMP(&wp), nullptr) != nullptr ? TRUE : FALSE;
}

LONG WinQueryWindowTextLength(HWND hwnd) {
    if (WindowManager::Get().table.Find(hwnd) == nullptr) return Fail<LONG>(PMERR_INVALID_HWND, 0);
    WNDPARAMS wp{};
    wp.fsStatus = WPM_CCHTEXT;
    WinSendMsg(hwnd, WM_QUERYWINDOWPARAMS, MPFROMP(&wp), nullptr);
    return static_cast<LONG>(wp.cchText);
}

LONG WinQueryWindowText(HWND hwnd, LONG cchBufferMax, PCH pchBuffer) {
    if (pchBuffer == nullptr || cchBufferMax <= 0) return Fail<LONG>(PMERR_INVALID_PARAMETERS, 0);
    pchBuffer[0] = '\0';
    if (WindowManager::Get().table.Find(hwnd) == nullptr) return Fail<LONG>(PMERR_INVALID_HWND, 0);
    WNDPARAMS wp{};
    wp.fsStatus = WPM_TEXT;
    wp.cchText = static_cast<ULONG>(cchBufferMax);
    wp.pszText = pchBuffer;
    WinSendMsg(hwnd, WM_QUERYWINDOWPARAMS, MPFROMP(&wp), nullptr);
    return static_cast<LONG>(std::strlen(pchBuffer));
}

namespace platform::win {

MRESULT DefaultWindowParams(HWND hwnd, ULONG msg, PWNDPARAMS wp) {
    if (wp == nullptr) return nullptr;
    auto& wm = WindowManager::Get();
    std::lock_guard lock(wm.lock);
    Window* w = wm.table.Find(hwnd);
    if (w == nullptr) return nullptr;
    if (msg == WM_SETWINDOWPARAMS) {
        if (!(wp->fsStatus & WPM_TEXT)) return nullptr;
        w->text.assign(wp->pszText ? wp->pszText : "", wp->pszText ? wp->cchText : 0);
        return MRFROMLONG(TRUE);
    }
    return QueryWindowParams(*w, wp);
}

MRESULT QueryWindowParams(const Window& w, PWNDPARAMS wp) {
    if (wp->fsStatus & WPM_TEXT && wp->pszText != nullptr && wp->cchText > 0) {
        const size_t copied = std::min<size_t>(w.text.size(), wp->cchText - 1);
        std::memcpy(wp->pszText, w.text.data(), copied);
        wp->pszText[copied] = '\0';
        wp->cchText = static_cast<ULONG>(copied);
    } else if (wp->fsStatus & WPM_CCHTEXT) {
        wp->cchText = static_cast<ULONG>(w.text.size());
    }
    return MRFROMLONG(TRUE);
}

}  // namespace platform::win
