// Fixture of the tests that watch the Window List: it runs, and a send-message hook on its queue logs every
// message sent to it into `notifications`.
#pragma once

#include <functional>

#include "ShellTest.h"
#include "platform/shell_host.h"

namespace shelltest {

struct FoundWindowList {
    HWND client = NULLHANDLE;
    HMQ hmq = NULLHANDLE;
};

inline FoundWindowList FindWindowList() {
    FoundWindowList found;
    const HENUM henum = WinBeginEnumWindows(HWND_DESKTOP);
    while (const HWND top = WinGetNextWindow(henum)) {
        const HWND client = WinWindowFromID(top, FID_CLIENT);
        if (client == NULLHANDLE) continue;
        char name[260];
        if (WinQueryClassName(client, sizeof name, name) == 10 && std::strcmp(name, "WindowList") == 0) {
            found = {client, WinQueryWindowULong(client, QWL_HMQ)};
            break;
        }
    }
    WinEndEnumWindows(henum);
    return found;
}

class WindowListTest : public ShellTest {
  protected:
    static inline MessageLog* hookLog = nullptr;
    // Runs in the hook (on the Window List's thread) after each notification is logged.
    static inline std::function<void(USHORT kind, HSWITCH hsw)> onNotify;

    void SetUp() override {
        ShellTest::SetUp();
        hookLog = &notifications;
        onNotify = nullptr;
        ASSERT_TRUE(platform::shell::StartWindowList());
        windowList = FindWindowList();
        ASSERT_NE(windowList.client, NULLHANDLE);
        ASSERT_TRUE(WinSetHook(hab, windowList.hmq, HK_SENDMSG, PFN(&SendHook), NULLHANDLE));
    }
    void TearDown() override {
        WinReleaseHook(hab, windowList.hmq, HK_SENDMSG, PFN(&SendHook), NULLHANDLE);
        ShellTest::TearDown();
        platform::shell::StopWindowList();
    }

    static void SendHook(HAB, PSMHSTRUCT smh, BOOL) {
        hookLog->Add(smh->hwnd, smh->msg, smh->mp1, smh->mp2, Origin::kHook);
        if (smh->msg == WM_SWITCHLISTNOTIFY && onNotify)
            onNotify(SHORT1FROMMP(smh->mp1), LONGFROMMP(smh->mp2));
    }

    Expected Notice(USHORT kind, HSWITCH hsw) const {
        return {WM_SWITCHLISTNOTIFY, kHook | kMp1 | kMp2 | kWindow, MPFROM2SHORT(kind, 0), MPFROMLONG(hsw),
                windowList.client};
    }

    FoundWindowList windowList;
    MessageLog notifications;
};

}  // namespace shelltest
