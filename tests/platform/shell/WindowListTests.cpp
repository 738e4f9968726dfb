// The Window List: found as the hook interface finds it (a top-level window whose FID_CLIENT child has the
// class "WindowList"), running on a thread of its own, and told of every switch-list change by a sent
// WM_SWITCHLISTNOTIFY that a send-message hook on its queue sees.
#include "WindowListFixture.h"

namespace shelltest {
namespace {

TEST_F(WindowListTest, RunsOnItsOwnThreadAsAHiddenFrameWithAWindowListClient) {
    EXPECT_NE(windowList.hmq, NULLHANDLE);
    EXPECT_NE(windowList.hmq, hmq) << "a queue of its own";
    const HWND frame = WinQueryWindow(windowList.client, QW_PARENT);
    EXPECT_EQ(WinQueryWindow(frame, QW_PARENT), HWND_DESKTOP);
    EXPECT_FALSE(WinIsWindowVisible(frame));
    char name[32];
    WinQueryClassName(frame, sizeof name, name);
    EXPECT_STRNE(name, "WindowList") << "only the client has the class";
    EXPECT_TRUE(platform::shell::StartWindowList()) << "starting it again keeps the one running";
    EXPECT_EQ(FindWindowList().client, windowList.client);
}

TEST_F(WindowListTest, EveryChangeIsSentToTheWindowListClient) {
    const HWND frame = CreateRecorder(HWND_DESKTOP, 1, 0, 0, 100, 100);
    SWCNTRL a = Entry(frame, "A");
    const SWCNTRL b = Entry(NULLHANDLE, "B");
    const HSWITCH ha = WinAddSwitchEntry(&a);
    const HSWITCH hb = WinAddSwitchEntry(&b);
    a.uchVisibility = SWL_INVISIBLE;
    WinChangeSwitchEntry(ha, &a);
    WinRemoveSwitchEntry(hb);
    WinDestroyWindow(frame);
    EXPECT_TRUE(ExpectSequence(notifications,
                               {Notice(SLN_ADDED, ha), Notice(SLN_ADDED, hb), Notice(SLN_CHANGED, ha),
                                Notice(SLN_REMOVED, hb), Notice(SLN_REMOVED, ha)},
                               "add A and B, change A, remove B, destroy A's frame"));
}

// The Window List's thread changes the list itself (a send to its own client) and sends to the test thread,
// which changes the list while that thread waits for it (a send back to the waiting Window List).
TEST_F(WindowListTest, ChangesMadeWhileTheWindowListWaitsDoNotDeadlock) {
    const HWND testWindow = CreateRecorder(HWND_DESKTOP, 1, 0, 0, 0, 0, 0);
    SetHandler(testWindow, [](HWND, ULONG msg, MPARAM, MPARAM mp2) {
        if (msg == WM_USER) WinRemoveSwitchEntry(LONGFROMMP(mp2));
        return MRESULT(nullptr);
    });
    onNotify = [testWindow](USHORT kind, HSWITCH hsw) {
        if (kind != SLN_ADDED) return;
        SWCNTRL e;
        WinQuerySwitchEntry(hsw, &e);
        e.fbJump = SWL_NOTJUMPABLE;
        WinChangeSwitchEntry(hsw, &e);
        WinSendMsg(testWindow, WM_USER, nullptr, MPFROMLONG(hsw));
    };
    const SWCNTRL e = Entry(NULLHANDLE, "Busy");
    const HSWITCH h = WinAddSwitchEntry(&e);
    onNotify = nullptr;
    EXPECT_TRUE(ExpectSequence(notifications,
                               {Notice(SLN_ADDED, h), Notice(SLN_CHANGED, h), Notice(SLN_REMOVED, h)},
                               "changed on the Window List's thread, removed by the thread it sends to"));
    EXPECT_EQ(WinQuerySwitchList(hab, nullptr, 0), 0u);
    SetHandler(testWindow, nullptr);
}

TEST_F(WindowListTest, WithoutAWindowListChangesApplyUnannounced) {
    WinReleaseHook(hab, windowList.hmq, HK_SENDMSG, PFN(&SendHook), NULLHANDLE);
    platform::shell::StopWindowList();
    EXPECT_EQ(FindWindowList().client, NULLHANDLE);
    SWCNTRL e = Entry(NULLHANDLE, "Quiet");
    const HSWITCH h = WinAddSwitchEntry(&e);
    ASSERT_NE(h, 0u);
    e.fbJump = SWL_NOTJUMPABLE;
    EXPECT_EQ(WinChangeSwitchEntry(h, &e), 0u);
    EXPECT_EQ(WinRemoveSwitchEntry(h), 0u);

    ASSERT_TRUE(platform::shell::StartWindowList()) << "and it starts again";
    windowList = FindWindowList();
    ASSERT_NE(windowList.client, NULLHANDLE);
    ASSERT_TRUE(WinSetHook(hab, windowList.hmq, HK_SENDMSG, PFN(&SendHook), NULLHANDLE));
    const HSWITCH h2 = WinAddSwitchEntry(&e);
    EXPECT_TRUE(ExpectSequence(notifications, {Notice(SLN_ADDED, h2)}, "only what happened while it ran"));
}

}  // namespace
}  // namespace shelltest
