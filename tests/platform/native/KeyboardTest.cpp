// The keyboard while a real program has the focus: keys typed into it reach the input stream (and the
// program), and a grabbed hot key comes with the shift keys held, keeps them until they are released, and
// never reaches the program.
#include <gtest/gtest.h>

// Xlib's macros clash with GoogleTest's names: they come after.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <memory>
#include <thread>
#include <vector>

#include "QueueTest.h"
#include "TestClient.h"
#include "WindowManagerSession.h"
#include "platform/native.h"
#include "platform/shell_host.h"
#include "platform/win_input.h"
#include "platform/win_menus.h"

using platform::native::NativeDesktop;

namespace {

// F5's and F7's scan codes: X keycodes 71 and 73 less 8.
constexpr UCHAR kScanF5 = 0x3F;
constexpr UCHAR kScanF7 = 0x41;

class KeyboardTest : public testsupport::QueueTest<> {
  protected:
    void SetUp() override {
        if (!session_.Started()) GTEST_SKIP() << session_.Why();
        int event = 0, error = 0, major = 0, minor = 0;
        if (!XTestQueryExtension(Peer(), &event, &error, &major, &minor))
            GTEST_SKIP() << "no XTest on this server";
        QueueTest::SetUp();
        ASSERT_TRUE(platform::shell::StartWindowList());
        desktop_ = NativeDesktop::Open(session_.DisplayName().c_str());
        ASSERT_NE(desktop_, nullptr);
        desktop_->GrabHotKeys(KC_CTRL | KC_SHIFT, kScanF5, 0);
        runner_ = std::thread([this] { desktop_->Run(); });
        ASSERT_TRUE(session_.WaitFor([this] { return desktop_->Ready(); }));
    }
    void TearDown() override {
        if (runner_.joinable()) {
            desktop_->Stop();
            runner_.join();
        }
        desktop_.reset();
        if (listener_ != nullptr) XCloseDisplay(listener_);
        if (!session_.Started()) return;
        platform::shell::StopWindowList();
        QueueTest::TearDown();
    }

    Display* Peer() const { return session_.Peer(); }

    void Key(KeySym keysym, bool down) {
        XTestFakeKeyEvent(Peer(), XKeysymToKeycode(Peer(), keysym), down, CurrentTime);
        XFlush(Peer());
    }

    // Whether the input stream's key-state table comes to hold exactly the keys `down` of `keys` down.
    bool StreamHolds(const std::vector<LONG>& keys, const std::vector<LONG>& down) {
        return session_.WaitFor([&] {
            for (LONG vk : keys) {
                const bool isDown = (WinGetKeyState(HWND_DESKTOP, vk) & 0x8000) != 0;
                if (isDown != (std::find(down.begin(), down.end(), vk) != down.end())) return false;
            }
            return true;
        });
    }

    // A real program with the focus; a connection of the test's own listens to the keys it gets.
    void FocusARealProgram(const TestClient& client) {
        ASSERT_TRUE(session_.WaitFor(
            [&] { return session_.RootWindowProperty("_NET_ACTIVE_WINDOW") == client.Id(); }));
        listener_ = XOpenDisplay(session_.DisplayName().c_str());
        ASSERT_NE(listener_, nullptr);
        SurviveDisplayLoss(listener_);
        XSelectInput(listener_, client.Id(), KeyPressMask);
        XSync(listener_, False);
    }

    // Whether the program got a press of the key, once everything sent so far has been delivered.
    bool ProgramGot(KeySym keysym) {
        XSync(Peer(), False);
        XSync(listener_, False);
        XEvent event;
        bool got = false;
        while (XCheckMaskEvent(listener_, KeyPressMask, &event))
            got = got || event.xkey.keycode == XKeysymToKeycode(listener_, keysym);
        return got;
    }

    // Whether another client grabbed the key with these modifiers on the root: the test's own grab of it is
    // then refused.
    bool GrabbedByAnother(KeySym keysym, unsigned int modifiers) {
        static bool refused = false;
        refused = false;
        XSync(Peer(), False);
        const auto previous = XSetErrorHandler([](Display*, XErrorEvent* error) {
            refused = refused || error->error_code == BadAccess;
            return 0;
        });
        const int keycode = XKeysymToKeycode(Peer(), keysym);
        XGrabKey(Peer(), keycode, modifiers, DefaultRootWindow(Peer()), False, GrabModeAsync, GrabModeAsync);
        XSync(Peer(), False);
        if (!refused) XUngrabKey(Peer(), keycode, modifiers, DefaultRootWindow(Peer()));
        XSync(Peer(), False);
        XSetErrorHandler(previous);
        return refused;
    }

    // Whether a client holds the keyboard: the test's own grab then fails.
    bool KeyboardHeld() {
        const int result = XGrabKeyboard(Peer(), DefaultRootWindow(Peer()), False, GrabModeAsync,
                                         GrabModeAsync, CurrentTime);
        if (result == GrabSuccess) XUngrabKeyboard(Peer(), CurrentTime);
        XSync(Peer(), False);
        return result == AlreadyGrabbed;
    }

    WindowManagerSession session_;
    std::unique_ptr<NativeDesktop> desktop_;
    std::thread runner_;
    Display* listener_ = nullptr;
};

TEST_F(KeyboardTest, KeysTypedIntoARealProgramReachTheInputStream) {
    TestClient editor(session_.DisplayName(), "Editor");
    FocusARealProgram(editor);
    Key(XK_Shift_L, true);
    Key(XK_F6, true);
    EXPECT_TRUE(StreamHolds({VK_SHIFT, VK_F6}, {VK_SHIFT, VK_F6}));
    Key(XK_F6, false);
    Key(XK_Shift_L, false);
    EXPECT_TRUE(StreamHolds({VK_SHIFT, VK_F6}, {}));
    EXPECT_TRUE(ProgramGot(XK_F6)) << "the program with the focus keeps its keys";
}

// Ctrl+Shift+F5 is the grabbed hot key (the X server keeps Ctrl+Alt+F5 for itself): it arrives with Ctrl
// and Shift down, the keyboard stays with us until both are up, and the program never sees it.
TEST_F(KeyboardTest, AGrabbedHotKeyKeepsItsShiftKeysUntilTheyAreReleased) {
    TestClient editor(session_.DisplayName(), "Editor");
    FocusARealProgram(editor);
    const std::vector<LONG> keys{VK_CTRL, VK_SHIFT, VK_F5};
    Key(XK_Control_L, true);
    Key(XK_Shift_L, true);
    Key(XK_F5, true);
    EXPECT_TRUE(StreamHolds(keys, {VK_CTRL, VK_SHIFT, VK_F5}));
    Key(XK_F5, false);
    EXPECT_TRUE(StreamHolds(keys, {VK_CTRL, VK_SHIFT}));
    Key(XK_Control_L, false);
    EXPECT_TRUE(StreamHolds(keys, {VK_SHIFT}));
    Key(XK_Shift_L, false);
    EXPECT_TRUE(StreamHolds(keys, {}));
    EXPECT_FALSE(ProgramGot(XK_F5)) << "the program got the hot key";
}

}  // namespace

namespace {

// A menu of ours takes the keyboard while it shows, as X menus do: Escape typed there closes the menu and
// never reaches the program (xlogo ends on it); once the menu is gone the program has its keys again.
TEST_F(KeyboardTest, AnOpenMenuHoldsTheKeyboard) {
    TestClient editor(session_.DisplayName(), "Editor");
    FocusARealProgram(editor);
    const HWND menu = WinCreateWindow(HWND_DESKTOP, WC_MENU, "", WS_VISIBLE, 10, 100, 80, 60, NULLHANDLE,
                                      HWND_TOP, 1, nullptr, nullptr);
    ASSERT_TRUE(session_.WaitFor([&] { return KeyboardHeld(); })) << "the open menu took no keyboard grab";
    Key(XK_Escape, true);
    EXPECT_TRUE(StreamHolds({VK_ESC}, {VK_ESC}));
    Key(XK_Escape, false);
    EXPECT_TRUE(StreamHolds({VK_ESC}, {}));
    EXPECT_FALSE(ProgramGot(XK_Escape)) << "the program got a key typed into the menu";

    WinShowWindow(menu, FALSE);
    EXPECT_TRUE(session_.WaitFor([&] { return !KeyboardHeld(); })) << "the keyboard stayed ours";
    Key(XK_F6, true);
    Key(XK_F6, false);
    EXPECT_TRUE(ProgramGot(XK_F6));
    WinDestroyWindow(menu);
}

}  // namespace

namespace {

// The hot keys changed in the settings are grabbed at once, while the desktop runs: the new key is ours,
// the old one is given back.
TEST_F(KeyboardTest, HotKeysGrabbedWhileRunningReplaceTheOldOnes) {
    desktop_->GrabHotKeys(KC_CTRL | KC_SHIFT, kScanF7, 0);
    EXPECT_TRUE(session_.WaitFor([&] { return GrabbedByAnother(XK_F7, ControlMask | ShiftMask); }))
        << "the new hot key is not grabbed";
    EXPECT_TRUE(session_.WaitFor([&] { return !GrabbedByAnother(XK_F5, ControlMask | ShiftMask); }))
        << "the old hot key stayed grabbed";
}

}  // namespace
