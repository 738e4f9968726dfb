#include "BarStartWait.h"

#include <cstring>
#include <thread>

#include "platform/win.h"

namespace host {
namespace {

constexpr char kBarClass[] = "DravlenMain";
constexpr std::chrono::milliseconds kPollInterval{10};

HWND FindBarWindow() {
    HWND found = NULLHANDLE;
    const HENUM windows = WinBeginEnumWindows(HWND_DESKTOP);
    for (HWND hwnd = WinGetNextWindow(windows); hwnd && !found; hwnd = WinGetNextWindow(windows)) {
        char className[32] = {};
        WinQueryClassName(hwnd, sizeof className, className);
        if (std::strcmp(className, kBarClass) == 0) found = hwnd;
    }
    WinEndEnumWindows(windows);
    return found;
}

void DispatchWaitingMessages() {
    const HAB hab = WinQueryAnchorBlock(HWND_DESKTOP);
    QMSG qmsg;
    while (WinPeekMsg(hab, &qmsg, NULLHANDLE, 0, 0, PM_REMOVE)) WinDispatchMsg(hab, &qmsg);
}

}  // namespace

bool ViewOpen(WPObject* object) {
    return wpFindUseItem(object, USAGE_OPENVIEW, nullptr) != nullptr;
}

// The window exists from early in the build; the sent message is answered when the bar's thread reads its
// queue, which it does in its message loop once the bar is built.
void WaitUntilBarRuns(WPObject* object, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (ViewOpen(object) && std::chrono::steady_clock::now() < deadline) {
        if (const HWND bar = FindBarWindow()) {
            WinSendMsg(bar, WM_NULL, MPVOID, MPVOID);
            return;
        }
        DispatchWaitingMessages();
        std::this_thread::sleep_for(kPollInterval);
    }
}

}  // namespace host
