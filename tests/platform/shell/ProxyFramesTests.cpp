// The proxy frames of a foreign window system's clients: each client is a frame with a switch entry that
// the Window List hears of, mirrors what the foreign system reports, and turns the window actions of other
// threads into requests instead of applying them.
#include <string>

#include "WindowListFixture.h"
#include "platform/gpi_pointers.h"
#include "platform/win_frame.h"
#include "platform/win_menus.h"
#include "shell/ProxyFrames.h"

namespace shelltest {
namespace {

using platform::shell::ClientId;
using platform::shell::ClientState;
using platform::shell::ProxyFrames;

// The requests a proxy made, as "what id".
struct RecordedRequests final : platform::shell::ClientRequests {
    void Activate(ClientId id) override { Add("activate", id); }
    void Iconify(ClientId id) override { Add("iconify", id); }
    void Maximize(ClientId id, bool maximized) override { Add(maximized ? "maximize" : "unmaximize", id); }
    void Close(ClientId id) override { Add("close", id); }
    bool CanHide() const override { return canHide; }
    void Add(const char* what, ClientId id) { made.push_back(std::string(what) + " " + std::to_string(id)); }

    std::vector<std::string> made;
    bool canHide = true;
};

constexpr ClientId kEditor = 0x400007;
constexpr RECTL kEditorRect{100, 200, 500, 600};

ClientState Client(ClientId id, const char* title) {
    ClientState state;
    state.id = id;
    state.title = title;
    state.rect = kEditorRect;
    return state;
}

class ProxyFramesTest : public WindowListTest {
  protected:
    void SetUp() override {
        WindowListTest::SetUp();
        ASSERT_TRUE(proxies.Start());
    }
    void TearDown() override {
        proxies.Stop();
        WindowListTest::TearDown();
    }

    std::string Title(HWND frame) {
        const HSWITCH hsw = WinQuerySwitchHandle(frame, 0);
        SWCNTRL entry{};
        WinQuerySwitchEntry(hsw, &entry);
        return entry.szSwtitle;
    }

    RecordedRequests requests;
    ProxyFrames proxies{requests};
};

TEST_F(ProxyFramesTest, AClientIsAFrameWithAnEntryTheWindowListHearsOf) {
    proxies.Update(Client(kEditor, "Editor"));
    const HWND frame = proxies.ProxyOf(kEditor);
    ASSERT_NE(frame, NULLHANDLE);
    const HSWITCH hsw = WinQuerySwitchHandle(frame, 0);
    EXPECT_EQ(Title(frame), "Editor");
    EXPECT_EQ(LONGFROMMR(WinSendMsg(frame, WM_QUERYFRAMEINFO, nullptr, nullptr)) & FI_FRAME, FI_FRAME);
    SWP swp{};
    WinQueryWindowPos(frame, &swp);
    EXPECT_EQ(swp.x, kEditorRect.xLeft);
    EXPECT_EQ(swp.cy, kEditorRect.yTop - kEditorRect.yBottom);

    proxies.Update(Client(kEditor, "Editor"));
    proxies.Update(Client(kEditor, "Editor - notes.txt"));
    EXPECT_EQ(Title(frame), "Editor - notes.txt");
    proxies.Remove(kEditor);
    EXPECT_FALSE(WinIsWindow(hab, frame));
    EXPECT_TRUE(ExpectSequence(notifications,
                               {Notice(SLN_ADDED, hsw), Notice(SLN_CHANGED, hsw), Notice(SLN_REMOVED, hsw)},
                               "added, reported unchanged, retitled, removed"));
}

// A foreign system that cannot hide (Wayland's foreign toplevels) has Hide left out of the menu.
TEST_F(ProxyFramesTest, TheSystemMenuAllowsTheWindowActionsTheForeignSystemHas) {
    for (const bool canHide : {true, false}) {
        SCOPED_TRACE(canHide ? "a system that hides" : "a system that cannot hide");
        requests.canHide = canHide;
        proxies.Update(Client(kEditor, "Editor"));
        const HWND menu = WinWindowFromID(proxies.ProxyOf(kEditor), FID_SYSMENU);
        ASSERT_NE(menu, NULLHANDLE);
        for (USHORT command : {SC_MINIMIZE, SC_MAXIMIZE, SC_RESTORE, SC_CLOSE, SC_HIDE}) {
            const bool allowed = command != SC_HIDE || canHide;
            EXPECT_EQ(LONGFROMMR(WinSendMsg(menu, MM_ISITEMVALID, MPFROM2SHORT(command, TRUE), nullptr)) != 0,
                      allowed)
                << command;
        }
        proxies.Remove(kEditor);
    }
}

struct ActionCase {
    const char* name;
    bool minimized;
    bool maximized;
    ULONG fl;
    std::vector<std::string> requests;
};

TEST_F(ProxyFramesTest, WindowActionsBecomeRequestsAndLeaveTheProxyAsItWas) {
    const std::string id = std::to_string(kEditor);
    const ActionCase cases[] = {
        {"activate", false, false, SWP_ACTIVATE, {"activate " + id}},
        {"switch to a minimized client",
         true,
         false,
         SWP_SHOW | SWP_ZORDER | SWP_ACTIVATE | SWP_RESTORE,
         {"activate " + id}},
        {"minimize", false, false, SWP_MINIMIZE, {"iconify " + id}},
        {"hide", false, false, SWP_HIDE, {"iconify " + id}},
        {"maximize", false, false, SWP_MAXIMIZE, {"maximize " + id}},
        {"restore a maximized client", false, true, SWP_RESTORE, {"unmaximize " + id}},
        {"restore a minimized client", true, false, SWP_RESTORE, {"activate " + id}},
        {"move", false, false, SWP_MOVE, {}},
    };
    for (const ActionCase& c : cases) {
        SCOPED_TRACE(c.name);
        ClientState state = Client(kEditor, "Editor");
        state.minimized = c.minimized, state.maximized = c.maximized;
        proxies.Update(state);
        const HWND frame = proxies.ProxyOf(kEditor);
        const ULONG styleBefore = WinQueryWindowULong(frame, QWL_STYLE);
        requests.made.clear();
        EXPECT_TRUE(WinSetWindowPos(frame, HWND_TOP, 5, 5, 10, 10, c.fl));
        EXPECT_EQ(requests.made, c.requests);
        EXPECT_EQ(WinQueryWindowULong(frame, QWL_STYLE), styleBefore);
        proxies.Remove(kEditor);
    }
}

TEST_F(ProxyFramesTest, CloseIsARequest) {
    proxies.Update(Client(kEditor, "Editor"));
    WinSendMsg(proxies.ProxyOf(kEditor), WM_SYSCOMMAND, MPFROMSHORT(SC_CLOSE), nullptr);
    EXPECT_EQ(requests.made, std::vector<std::string>{"close " + std::to_string(kEditor)});
    EXPECT_NE(proxies.ProxyOf(kEditor), NULLHANDLE) << "gone only when the client goes";
}

TEST_F(ProxyFramesTest, ReportedStateIsMirrored) {
    ClientState state = Client(kEditor, "Editor");
    proxies.Update(state);
    const HWND frame = proxies.ProxyOf(kEditor);
    state.minimized = true;
    proxies.Update(state);
    EXPECT_TRUE(WinQueryWindowULong(frame, QWL_STYLE) & WS_MINIMIZED);
    EXPECT_TRUE(WinIsWindowVisible(frame));
    state.minimized = false, state.maximized = true;
    proxies.Update(state);
    EXPECT_EQ(WinQueryWindowULong(frame, QWL_STYLE) & (WS_MINIMIZED | WS_MAXIMIZED), WS_MAXIMIZED);
    state.maximized = false;
    proxies.Update(state);
    EXPECT_EQ(WinQueryWindowULong(frame, QWL_STYLE) & (WS_MINIMIZED | WS_MAXIMIZED), 0u);
}

TEST_F(ProxyFramesTest, AHideIsShownAsHiddenUntilTheClientComesBack) {
    ClientState state = Client(kEditor, "Editor");
    proxies.Update(state);
    const HWND frame = proxies.ProxyOf(kEditor);
    WinShowWindow(frame, FALSE);
    state.minimized = true;  // the window manager iconified it
    proxies.Update(state);
    EXPECT_FALSE(WinIsWindowVisible(frame));
    state.minimized = false;  // the user brought it back
    proxies.Update(state);
    EXPECT_TRUE(WinIsWindowVisible(frame));
}

TEST_F(ProxyFramesTest, ProxiesStackBelowOurOwnWindowsInTheReportedOrder) {
    const HWND own = CreateRecorder(HWND_DESKTOP, 1, 0, 0, 10, 10);
    proxies.Update(Client(1, "One"));
    proxies.Update(Client(2, "Two"));
    proxies.Restack({2, 1});
    proxies.Activate(1);
    EXPECT_EQ(WinQueryActiveWindow(HWND_DESKTOP), proxies.ProxyOf(1));
    std::vector<HWND> order;
    const HENUM henum = WinBeginEnumWindows(HWND_DESKTOP);
    while (const HWND top = WinGetNextWindow(henum)) {
        if (top == own || top == proxies.ProxyOf(1) || top == proxies.ProxyOf(2)) order.push_back(top);
    }
    WinEndEnumWindows(henum);
    EXPECT_EQ(order, (std::vector<HWND>{own, proxies.ProxyOf(1), proxies.ProxyOf(2)}));
    WinDestroyWindow(own);
}

TEST_F(ProxyFramesTest, TheIconIsAnsweredAndAReplacedOneDestroyed) {
    ClientState state = Client(kEditor, "Editor");
    state.icon = WinQuerySysPointer(HWND_DESKTOP, SPTR_PROGRAM, TRUE);
    proxies.Update(state);
    const HWND frame = proxies.ProxyOf(kEditor);
    EXPECT_EQ(static_cast<HPOINTER>(LONGFROMMR(WinSendMsg(frame, WM_QUERYICON, nullptr, nullptr))),
              state.icon);
    const HPOINTER first = state.icon;
    state.icon = WinQuerySysPointer(HWND_DESKTOP, SPTR_PROGRAM, TRUE);
    proxies.Update(state);
    POINTERINFO info{};
    EXPECT_FALSE(WinQueryPointerInfo(first, &info));
    state.icon = NULLHANDLE;  // unchanged
    proxies.Update(state);
    EXPECT_NE(LONGFROMMR(WinSendMsg(frame, WM_QUERYICON, nullptr, nullptr)), 0);
}

}  // namespace
}  // namespace shelltest
