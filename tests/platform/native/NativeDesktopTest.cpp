// Native mode against a real X server with openbox: real clients become switch entries and go, window
// actions on their entries reach the window manager, and bad clients or a lost display do no harm.
#include <gtest/gtest.h>

// Xlib's macros clash with GoogleTest's names: they come after.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstring>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "IconPixels.h"
#include "QueueTest.h"
#include "TestClient.h"
#include "WindowManagerSession.h"
#include "platform/gpi_pointers.h"
#include "platform/native.h"
#include "platform/shell_host.h"
#include "platform/shl.h"

using platform::native::NativeDesktop;

namespace {

class NativeDesktopTest : public testsupport::QueueTest<> {
  protected:
    explicit NativeDesktopTest(bool withWindowManager = true) : session_(withWindowManager) {}
    explicit NativeDesktopTest(WindowManagerSession::Manager manager) : session_(manager) {}

    void SetUp() override {
        if (!session_.Started()) GTEST_SKIP() << session_.Why();
        QueueTest::SetUp();
        ASSERT_TRUE(platform::shell::StartWindowList());
        desktop_ = NativeDesktop::Open(session_.DisplayName().c_str());
        ASSERT_NE(desktop_, nullptr);
        runner_ = std::thread([this] { end_ = desktop_->Run(); });
        ASSERT_TRUE(session_.WaitFor([this] { return desktop_->Ready(); }));
    }

    void TearDown() override {
        if (runner_.joinable()) {
            desktop_->Stop();
            runner_.join();
        }
        desktop_.reset();
        if (!session_.Started()) return;
        platform::shell::StopWindowList();
        QueueTest::TearDown();
    }

    // The switch entry of the client's proxy, once there is one.
    HSWITCH EntryOf(const TestClient& client) {
        HSWITCH hsw = NULLHANDLE;
        session_.WaitFor([&] {
            const HWND proxy = desktop_->ProxyOf(client.Id());
            hsw = proxy != NULLHANDLE ? WinQuerySwitchHandle(proxy, 0) : NULLHANDLE;
            return hsw != NULLHANDLE;
        });
        return hsw;
    }

    std::string TitleOf(HSWITCH hsw) {
        SWCNTRL entry{};
        WinQuerySwitchEntry(hsw, &entry);
        return entry.szSwtitle;
    }

    WindowManagerSession session_;
    std::unique_ptr<NativeDesktop> desktop_;
    std::thread runner_;
    NativeDesktop::End end_ = NativeDesktop::End::Stopped;
};

TEST_F(NativeDesktopTest, ClientsBecomeEntriesAndGoWithTheirWindows) {
    TestClient editor(session_.DisplayName(), "Editor");
    TestClient terminal(session_.DisplayName(), "Terminal");
    const HSWITCH editorEntry = EntryOf(editor);
    const HSWITCH terminalEntry = EntryOf(terminal);
    ASSERT_NE(editorEntry, NULLHANDLE);
    ASSERT_NE(terminalEntry, NULLHANDLE);
    EXPECT_EQ(TitleOf(editorEntry), "Editor");
    EXPECT_EQ(TitleOf(terminalEntry), "Terminal");

    editor.SetTitle("Editor - notes.txt");
    EXPECT_TRUE(session_.WaitFor([&] { return TitleOf(editorEntry) == "Editor - notes.txt"; }));
    editor.Destroy();
    EXPECT_TRUE(session_.WaitFor([&] {
        SWCNTRL entry;
        return WinQuerySwitchEntry(editorEntry, &entry) != NO_ERROR;
    }));
    EXPECT_EQ(WinQuerySwitchList(hab, nullptr, 0), 1u);
}

TEST_F(NativeDesktopTest, SwitchingToAnEntryActivatesItsClient) {
    TestClient editor(session_.DisplayName(), "Editor");
    TestClient terminal(session_.DisplayName(), "Terminal");
    const HSWITCH editorEntry = EntryOf(editor);
    const HSWITCH terminalEntry = EntryOf(terminal);
    for (const auto& [entry, client] :
         {std::pair{editorEntry, &editor}, std::pair{terminalEntry, &terminal}}) {
        EXPECT_EQ(WinSwitchToProgram(entry), NO_ERROR);
        EXPECT_TRUE(session_.WaitFor([&] {
            return session_.RootWindowProperty("_NET_ACTIVE_WINDOW") == client->Id();
        })) << TitleOf(entry);
        EXPECT_TRUE(session_.WaitFor(
            [&] { return WinQueryActiveWindow(HWND_DESKTOP) == desktop_->ProxyOf(client->Id()); }));
    }
}

TEST_F(NativeDesktopTest, MinimizeIconifiesAndSwitchingToItBringsItBack) {
    TestClient editor(session_.DisplayName(), "Editor");
    const HSWITCH entry = EntryOf(editor);
    const HWND proxy = desktop_->ProxyOf(editor.Id());
    EXPECT_TRUE(WinSetWindowPos(proxy, HWND_TOP, 0, 0, 0, 0, SWP_MINIMIZE));
    EXPECT_TRUE(session_.WaitFor([&] { return editor.Iconic(); }));
    EXPECT_TRUE(
        session_.WaitFor([&] { return (WinQueryWindowULong(proxy, QWL_STYLE) & WS_MINIMIZED) != 0; }));
    EXPECT_EQ(WinSwitchToProgram(entry), NO_ERROR);
    EXPECT_TRUE(session_.WaitFor([&] { return !editor.Iconic(); }));
    EXPECT_TRUE(
        session_.WaitFor([&] { return (WinQueryWindowULong(proxy, QWL_STYLE) & WS_MINIMIZED) == 0; }));
}

TEST_F(NativeDesktopTest, MaximizeAndRestoreGoThroughTheWindowManager) {
    TestClient editor(session_.DisplayName(), "Editor");
    EntryOf(editor);
    const HWND proxy = desktop_->ProxyOf(editor.Id());
    WinSetWindowPos(proxy, HWND_TOP, 0, 0, 0, 0, SWP_MAXIMIZE);
    EXPECT_TRUE(
        session_.WaitFor([&] { return (WinQueryWindowULong(proxy, QWL_STYLE) & WS_MAXIMIZED) != 0; }));
    WinSetWindowPos(proxy, HWND_TOP, 0, 0, 0, 0, SWP_RESTORE);
    EXPECT_TRUE(
        session_.WaitFor([&] { return (WinQueryWindowULong(proxy, QWL_STYLE) & WS_MAXIMIZED) == 0; }));
}

// Two real clients moved onto the same spot: the window under the pointer there is the proxy of the one on
// top in the window manager's stacking order, and changes when the other is raised.
TEST_F(NativeDesktopTest, TheWindowUnderThePointerFollowsTheRealStackingOrder) {
    TestClient below(session_.DisplayName(), "Below");
    TestClient above(session_.DisplayName(), "Above");
    const HSWITCH belowEntry = EntryOf(below);
    ASSERT_NE(EntryOf(above), NULLHANDLE);
    Display* peer = session_.Peer();
    for (const TestClient* client : {&below, &above}) XMoveWindow(peer, client->Id(), 300, 300);
    XFlush(peer);
    const HWND belowProxy = desktop_->ProxyOf(below.Id()), aboveProxy = desktop_->ProxyOf(above.Id());
    POINTL spot{};
    const auto covers = [&](HWND proxy) {
        SWP swp{};
        WinQueryWindowPos(proxy, &swp);
        return spot.x >= swp.x && spot.x < swp.x + swp.cx && spot.y >= swp.y && spot.y < swp.y + swp.cy;
    };
    ASSERT_TRUE(session_.WaitFor([&] {
        int x = 0, y = 0;
        Window child = None;
        XTranslateCoordinates(peer, above.Id(), DefaultRootWindow(peer), 50, 50, &x, &y, &child);
        spot = POINTL{x, DisplayHeight(peer, DefaultScreen(peer)) - 1 - y};
        return covers(belowProxy) && covers(aboveProxy);
    })) << "the window manager did not move the clients onto one spot";
    EXPECT_TRUE(
        session_.WaitFor([&] { return WinWindowFromPoint(HWND_DESKTOP, &spot, FALSE) == aboveProxy; }));

    EXPECT_EQ(WinSwitchToProgram(belowEntry), NO_ERROR);
    EXPECT_TRUE(
        session_.WaitFor([&] { return WinWindowFromPoint(HWND_DESKTOP, &spot, FALSE) == belowProxy; }));
}

TEST_F(NativeDesktopTest, CloseAsksTheClientToClose) {
    TestClient editor(session_.DisplayName(), "Editor");
    EntryOf(editor);
    WinPostMsg(desktop_->ProxyOf(editor.Id()), WM_SYSCOMMAND, MPFROMSHORT(SC_CLOSE), nullptr);
    EXPECT_TRUE(session_.WaitFor([&] { return editor.AskedToClose(); }));
}

// DRAVINST's way of finding and ending a program, on a real client: the proxy answers the client's class,
// and a WM_QUIT posted to it asks the client to close instead of ending the proxies' thread.
TEST_F(NativeDesktopTest, AProxyAnswersItsClientsClassAndAQuitPostedToItAsksTheClientToClose) {
    TestClient release20(session_.DisplayName(), "Dravlen 2.0", "Dravlen_KVW");
    EntryOf(release20);
    const HWND proxy = desktop_->ProxyOf(release20.Id());
    char className[32] = "";
    WinQueryClassName(proxy, sizeof className, className);
    EXPECT_STREQ(className, "Dravlen_KVW");

    WinPostMsg(proxy, WM_QUIT, nullptr, nullptr);
    EXPECT_TRUE(session_.WaitFor([&] { return release20.AskedToClose(); }));
    TestClient later(session_.DisplayName(), "Later");
    EXPECT_NE(EntryOf(later), NULLHANDLE) << "the proxies' thread still follows the clients";
}

// 0xAARRGGBB pixels of a w x h image, preceded by its size.
std::vector<unsigned long> IconImage(unsigned long w, unsigned long h, unsigned long argb) {
    std::vector<unsigned long> items{w, h};
    items.resize(2 + w * h, argb);
    return items;
}

HPOINTER IconOf(HWND proxy) {
    return static_cast<HPOINTER>(LONGFROMMR(WinSendMsg(proxy, WM_QUERYICON, nullptr, nullptr)));
}

TEST_F(NativeDesktopTest, BadTitlesAndIconsAreBoundedNotTrusted) {
    TestClient untitled(session_.DisplayName(), nullptr);
    TestClient huge(session_.DisplayName(), std::string(1 << 20, 'x').c_str());
    TestClient brokenIcon(session_.DisplayName(), "Broken icon");
    std::vector<unsigned long> tooShort = IconImage(32, 32, 0xFF0000FF);
    tooShort.resize(100);  // declares 32 x 32, holds 98 pixels
    brokenIcon.SetIcon(tooShort);
    TestClient goodIcon(session_.DisplayName(), "Good icon");
    std::vector<unsigned long> icons = IconImage(16, 16, 0xFF00FF00);
    const std::vector<unsigned long> big = IconImage(48, 48, 0xFFFF0000);
    icons.insert(icons.end(), big.begin(), big.end());
    goodIcon.SetIcon(icons);

    EXPECT_EQ(TitleOf(EntryOf(untitled)), "");
    EXPECT_EQ(TitleOf(EntryOf(huge)), std::string(MAXNAMEL + 3, 'x'));
    EXPECT_NE(EntryOf(brokenIcon), NULLHANDLE);
    EntryOf(goodIcon);
    EXPECT_TRUE(session_.WaitFor([&] { return IconOf(desktop_->ProxyOf(goodIcon.Id())) != NULLHANDLE; }));
    POINTERINFO info{};
    EXPECT_TRUE(WinQueryPointerInfo(IconOf(desktop_->ProxyOf(goodIcon.Id())), &info));
}

// A pixmap of the peer's, `side` pixels square, filled with `pixel` in its top `filledRows` rows and with 0
// below them.
Pixmap FilledPixmap(Display* peer, unsigned int depth, unsigned long pixel, int filledRows, int side = 32) {
    const Pixmap pixmap = XCreatePixmap(peer, DefaultRootWindow(peer), side, side, depth);
    const GC gc = XCreateGC(peer, pixmap, 0, nullptr);
    XSetForeground(peer, gc, 0);
    XFillRectangle(peer, pixmap, gc, 0, 0, side, side);
    XSetForeground(peer, gc, pixel);
    XFillRectangle(peer, pixmap, gc, 0, 0, side, filledRows);
    XFreeGC(peer, gc);
    return pixmap;
}

// openbox gives a client without an icon a _NET_WM_ICON of its own default icon as it manages it, and keeps
// it when the client's WM_HINTS come a moment later; i3 writes no icons.
class NativeDesktopUnderI3Test : public NativeDesktopTest {
  protected:
    NativeDesktopUnderI3Test() : NativeDesktopTest(WindowManagerSession::Manager::I3) {}
};

// Older X programs give their icon as a pixmap of WM_HINTS: a bitmap (ones black, zeros white) or a pixmap
// of the screen's depth, with a mask of its opaque pixels or none.
TEST_F(NativeDesktopUnderI3Test, AClientWithoutNetWmIconGetsItsWmHintsPixmapAsItsIcon) {
    Display* peer = session_.Peer();
    const unsigned int depth = DefaultDepth(peer, DefaultScreen(peer));
    XColor red{};
    red.red = 0xFFFF;
    XAllocColor(peer, DefaultColormap(peer, DefaultScreen(peer)), &red);
    const struct {
        const char* name;
        Pixmap picture, mask;
        std::uint32_t top, bottom;  // the icon's pixels in its upper and lower half
    } cases[] = {
        {"a bitmap without a mask", FilledPixmap(peer, 1, 1, 16), None, 0xFF000000, 0xFFFFFFFF},
        {"a deep pixmap with a mask", FilledPixmap(peer, depth, red.pixel, 32), FilledPixmap(peer, 1, 1, 16),
         0xFFFF0000, 0},
    };
    std::vector<std::unique_ptr<TestClient>> clients;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each client stays until the end: a later one could be given the id of one gone before.
        TestClient& client =
            *clients.emplace_back(std::make_unique<TestClient>(session_.DisplayName(), "Old program"));
        XWMHints hints{};
        hints.flags = IconPixmapHint | (c.mask != None ? IconMaskHint : 0);
        hints.icon_pixmap = c.picture;
        hints.icon_mask = c.mask;
        XSetWMHints(peer, client.Id(), &hints);
        XFlush(peer);
        EntryOf(client);
        // The client may be listed before its hints come: its generic icon is then replaced.
        HPOINTER icon = NULLHANDLE;
        session_.WaitFor([&] {
            icon = IconOf(desktop_->ProxyOf(client.Id()));
            return icon != NULLHANDLE && IconPixel(icon, false, 16, 4) == c.top;
        });
        ASSERT_NE(icon, NULLHANDLE);
        EXPECT_EQ(IconPixel(icon, false, 16, 4), c.top);
        EXPECT_EQ(IconPixel(icon, false, 16, 28), c.bottom);
    }
}

void SetText(Display* peer, Window window, Atom property, Atom type, const std::string& bytes) {
    XChangeProperty(peer, window, property, type, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
}

// UTF-8 text as the COMPOUND_TEXT that Xlib makes of it (xterm's WM_NAME).
void SetCompoundText(Display* peer, Window window, Atom property, const std::string& utf8) {
    char* list[] = {const_cast<char*>(utf8.c_str())};
    XTextProperty text{};
    ASSERT_GE(Xutf8TextListToTextProperty(peer, list, 1, XCompoundTextStyle, &text), Success);
    ASSERT_EQ(text.encoding, XInternAtom(peer, "COMPOUND_TEXT", False));
    XSetTextProperty(peer, window, &text, property);
    XFree(text.value);
}

TEST_F(NativeDesktopTest, TitlesAreDecodedByTheirTypeAndCutBetweenCharacters) {
    Display* peer = session_.Peer();
    const Atom utf8 = XInternAtom(peer, "UTF8_STRING", False);
    const std::string world =
        "\xC3\x9Cn\xC3\xAF"
        "c\xC3\xB6"
        "d\xC3\xA9 \xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E \xE2\x9C\x93";
    std::string longJapanese = "x";
    for (int i = 0; i < 30; ++i) longJapanese += "\xE6\x97\xA5";
    const struct {
        const char* name;
        Atom property;
        std::function<void(Window)> set;
        std::string title;
    } cases[] = {
        {"WM_NAME in STRING is Latin-1", XA_WM_NAME,
         [&](Window w) { SetText(peer, w, XA_WM_NAME, XA_STRING, "Caf\xE9 cr\xE8me"); },
         "Caf\xC3\xA9 cr\xC3\xA8me"},
        {"WM_NAME in COMPOUND_TEXT", XA_WM_NAME,
         [&](Window w) { SetCompoundText(peer, w, XA_WM_NAME, world); }, world},
        {"WM_NAME in UTF8_STRING", XA_WM_NAME, [&](Window w) { SetText(peer, w, XA_WM_NAME, utf8, world); },
         world},
        {"only WM_ICON_NAME, in COMPOUND_TEXT", XA_WM_ICON_NAME,
         [&](Window w) { SetCompoundText(peer, w, XA_WM_ICON_NAME, world); }, world},
        {"a long COMPOUND_TEXT WM_NAME", XA_WM_NAME,
         [&](Window w) { SetCompoundText(peer, w, XA_WM_NAME, longJapanese); }, longJapanese.substr(0, 61)},
    };
    std::vector<std::unique_ptr<TestClient>> clients;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each client stays until the end: a later one could be given the id of one gone before.
        TestClient& client =
            *clients.emplace_back(std::make_unique<TestClient>(session_.DisplayName(), nullptr));
        c.set(client.Id());
        XFlush(peer);
        const HSWITCH entry = EntryOf(client);
        EXPECT_TRUE(session_.WaitFor([&] { return TitleOf(entry) == c.title; })) << TitleOf(entry);
    }
}

// A window the window manager no longer lists (withdrawn) is no client, whatever it changes later.
TEST_F(NativeDesktopTest, AWithdrawnWindowSettingItsStateGetsNoEntry) {
    Display* peer = session_.Peer();
    TestClient withdrawn(session_.DisplayName(), "Withdrawn");
    TestClient witness(session_.DisplayName(), "Witness");
    ASSERT_NE(EntryOf(withdrawn), NULLHANDLE);
    const HSWITCH witnessEntry = EntryOf(witness);
    XWithdrawWindow(peer, withdrawn.Id(), DefaultScreen(peer));
    XFlush(peer);
    ASSERT_TRUE(session_.WaitFor([&] { return desktop_->ProxyOf(withdrawn.Id()) == NULLHANDLE; }));
    const Atom above = XInternAtom(peer, "_NET_WM_STATE_ABOVE", False);
    XChangeProperty(peer, withdrawn.Id(), XInternAtom(peer, "_NET_WM_STATE", False), XA_ATOM, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(&above), 1);
    XSync(peer, False);
    // A title changed after the state: once the entry shows it, the state's change was seen too.
    witness.SetTitle("Witness, later");
    ASSERT_TRUE(session_.WaitFor([&] { return TitleOf(witnessEntry) == "Witness, later"; }));
    EXPECT_EQ(desktop_->ProxyOf(withdrawn.Id()), NULLHANDLE);
    EXPECT_EQ(WinQuerySwitchList(hab, nullptr, 0), 1u);
}

TEST_F(NativeDesktopTest, ALostDisplayEndsTheRunWithTheProxiesGone) {
    TestClient editor(session_.DisplayName(), "Editor");
    ASSERT_NE(EntryOf(editor), NULLHANDLE);
    session_.KillServer();
    runner_.join();
    EXPECT_EQ(end_, NativeDesktop::End::DisplayLost);
    EXPECT_EQ(WinQuerySwitchList(hab, nullptr, 0), 0u);
}

// Without a window manager nobody keeps a client list: the test writes one itself, naming a window that
// no longer exists beside one that does.
class WithoutWindowManagerTest : public NativeDesktopTest {
  protected:
    WithoutWindowManagerTest() : NativeDesktopTest(false) {}

    void SetClientList(const std::vector<unsigned long>& windows) {
        Display* peer = session_.Peer();
        XChangeProperty(peer, DefaultRootWindow(peer), XInternAtom(peer, "_NET_CLIENT_LIST", False),
                        XA_WINDOW, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(windows.data()),
                        static_cast<int>(windows.size()));
        XFlush(peer);
    }
};

TEST_F(WithoutWindowManagerTest, NoClientListMeansNoEntriesAndVanishedClientsAreLeftOut) {
    TestClient present(session_.DisplayName(), "Present");
    TestClient vanished(session_.DisplayName(), "Vanished");
    const unsigned long vanishedId = vanished.Id();
    vanished.Destroy();
    EXPECT_EQ(WinQuerySwitchList(hab, nullptr, 0), 0u);
    SetClientList({vanishedId, present.Id()});
    EXPECT_EQ(TitleOf(EntryOf(present)), "Present");
    EXPECT_EQ(desktop_->ProxyOf(vanishedId), NULLHANDLE);
    EXPECT_EQ(WinQuerySwitchList(hab, nullptr, 0), 1u);
}

// A new client given the id of one just destroyed (the server reuses a closed connection's ids) is a new
// client: its title is read and its changes are followed, whether or not the client list changed between.
TEST_F(WithoutWindowManagerTest, ANewWindowWithTheIdOfADestroyedClientIsANewClient) {
    auto first = std::make_unique<TestClient>(session_.DisplayName(), "First");
    const unsigned long id = first->Id();
    SetClientList({id});
    ASSERT_EQ(TitleOf(EntryOf(*first)), "First");
    first.reset();
    TestClient second(session_.DisplayName(), "Second");
    if (second.Id() != id) GTEST_SKIP() << "the server gave the new client other ids";
    SetClientList({id});
    second.SetTitle("Second, renamed");
    EXPECT_TRUE(session_.WaitFor([&] {
        const HWND proxy = desktop_->ProxyOf(id);
        const HSWITCH entry = proxy != NULLHANDLE ? WinQuerySwitchHandle(proxy, 0) : NULLHANDLE;
        return entry != NULLHANDLE && TitleOf(entry) == "Second, renamed";
    }));
    EXPECT_EQ(WinQuerySwitchList(hab, nullptr, 0), 1u);
}

}  // namespace
