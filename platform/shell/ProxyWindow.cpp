#include "shell/ProxyWindow.h"

#include "platform/gpi_pointers.h"
#include "platform/win_foreign.h"
#include "platform/win_frame.h"
#include "platform/win_menus.h"

namespace platform::shell {
namespace {

constexpr char kProxyClass[] = "NativeProxy";
constexpr char kSystemMenuClass[] = "NativeProxyMenu";

// Window words of a proxy: its requests sink, its client and its icon, each pointer-wide.
constexpr LONG kRequestsWord = 0;
constexpr LONG kClientWord = 4;
constexpr LONG kIconWord = 8;
constexpr ULONG kProxyWords = 12;
// The system menu's word: whether it offers SC_HIDE.
constexpr LONG kHidesWord = 0;
constexpr ULONG kSystemMenuWords = 4;

ClientRequests* RequestsOf(HWND hwnd) {
    return static_cast<ClientRequests*>(WinQueryWindowPtr(hwnd, kRequestsWord));
}

bool IsAllowedAction(USHORT command, bool hides) {
    return command == SC_MINIMIZE || command == SC_MAXIMIZE || (command == SC_HIDE && hides) ||
           command == SC_RESTORE || command == SC_CLOSE;
}

// The answers that are plain reads, given on the sender's thread (the task list asks every proxy at each
// show); the procedures below give the same answers on the proxies' thread.
bool ProxyPlainAnswers(ULONG msg, MPARAM mp1, MPARAM, const win::PlainWindowView& window, MRESULT& result) {
    switch (msg) {
        case WM_QUERYFRAMEINFO:
            result = MRFROMLONG(FI_FRAME);
            return true;
        case WM_QUERYICON:
            result = MRFROMLONG(static_cast<ULONG>(window.Word(kIconWord)));
            return true;
        case WM_QUERYWINDOWPARAMS:
            result = window.DefaultQueryWindowParams(mp1);
            return true;
        default:
            return false;
    }
}

bool SystemMenuPlainAnswers(ULONG msg, MPARAM mp1, MPARAM, const win::PlainWindowView& window,
                            MRESULT& result) {
    if (msg != MM_ISITEMVALID) return false;
    result = MRFROMLONG(IsAllowedAction(SHORT1FROMMP(mp1), window.Word(kHidesWord) != 0) ? TRUE : FALSE);
    return true;
}

MRESULT SystemMenuProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    if (msg == MM_ISITEMVALID) {
        const bool hides = WinQueryWindowULong(hwnd, kHidesWord) != 0;
        return MRFROMLONG(IsAllowedAction(SHORT1FROMMP(mp1), hides) ? TRUE : FALSE);
    }
    return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

MRESULT ProxyProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    switch (msg) {
        case WM_QUERYFRAMEINFO:
            return MRFROMLONG(FI_FRAME);
        case WM_QUERYICON:
            return MRFROMLONG(WinQueryWindowULong(hwnd, kIconWord));
        case WM_SYSCOMMAND:
            if (SHORT1FROMMP(mp1) != SC_CLOSE) return nullptr;
            RequestsOf(hwnd)->Close(ProxyWindow::ClientOf(hwnd));
            return nullptr;
        case WM_CLOSE:
        case WM_QUIT:
            RequestsOf(hwnd)->Close(ProxyWindow::ClientOf(hwnd));
            return nullptr;
        case WM_DESTROY:
            WinDestroyPointer(static_cast<HPOINTER>(WinQueryWindowULong(hwnd, kIconWord)));
            return nullptr;
        default:
            return WinDefWindowProc(hwnd, msg, mp1, mp2);
    }
}

ULONG StyleOf(const ClientState& state) {
    return WS_VISIBLE | (state.minimized ? WS_MINIMIZED : 0) | (state.maximized ? WS_MAXIMIZED : 0);
}

}  // namespace

bool ProxyWindow::RegisterClasses(HAB hab) {
    return WinRegisterClass(hab, kProxyClass, ProxyProc, CS_FRAME, kProxyWords) &&
           WinRegisterClass(hab, kSystemMenuClass, SystemMenuProc, 0, kSystemMenuWords) &&
           win::SetPlainAnswers(kProxyClass, ProxyPlainAnswers) &&
           win::SetPlainAnswers(kSystemMenuClass, SystemMenuPlainAnswers);
}

HWND ProxyWindow::Create(const ClientState& state, ClientRequests& requests) {
    const RECTL& r = state.rect;
    const HWND hwnd =
        WinCreateWindow(HWND_DESKTOP, kProxyClass, state.title.c_str(), StyleOf(state), r.xLeft, r.yBottom,
                        r.xRight - r.xLeft, r.yTop - r.yBottom, NULLHANDLE, HWND_TOP, 0, nullptr, nullptr);
    if (hwnd == NULLHANDLE) return NULLHANDLE;
    WinSetWindowPtr(hwnd, kRequestsWord, &requests);
    WinSetWindowPtr(hwnd, kClientWord, reinterpret_cast<PVOID>(static_cast<std::uintptr_t>(state.id)));
    const HWND menu = WinCreateWindow(hwnd, kSystemMenuClass, "", 0, 0, 0, 0, 0, hwnd, HWND_TOP, FID_SYSMENU,
                                      nullptr, nullptr);
    WinSetWindowULong(menu, kHidesWord, requests.CanHide() ? TRUE : FALSE);
    SetIcon(hwnd, state.icon);
    return hwnd;
}

void ProxyWindow::SetIcon(HWND hwnd, HPOINTER icon) {
    const auto before = static_cast<HPOINTER>(WinQueryWindowULong(hwnd, kIconWord));
    if (before == icon) return;
    WinSetWindowULong(hwnd, kIconWord, icon);
    if (before != NULLHANDLE) WinDestroyPointer(before);
}

ClientId ProxyWindow::ClientOf(HWND hwnd) {
    return reinterpret_cast<std::uintptr_t>(WinQueryWindowPtr(hwnd, kClientWord));
}

}  // namespace platform::shell
