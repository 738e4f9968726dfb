// Several reads of one window sent together through the connection's xcb side (`native/WindowReads`),
// against a real X server: each answer as Xlib's reads gave it, bounded, of the type asked; a window that
// is gone answers nothing, and the connection goes on serving Xlib afterwards.
#include <X11/Xatom.h>
#include <gtest/gtest.h>

#include <string>

#include "WindowManagerSession.h"
#include "native/WindowReads.h"

namespace {

using platform::native::WindowReads;

class WindowReadsTest : public ::testing::Test {
  protected:
    WindowReadsTest() : session_(WindowManagerSession::Manager::Bare) {}

    void SetUp() override {
        if (!session_.Started()) GTEST_SKIP() << session_.Why();
        display_ = session_.Peer();
        window_ = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 10, 20, 64, 48, 0, 0, 0);
        const unsigned long pid = 4242;
        XChangeProperty(display_, window_, Named("_NET_WM_PID"), XA_CARDINAL, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(&pid), 1);
        const std::string name = "A window of the test";
        XChangeProperty(display_, window_, XA_WM_NAME, XA_STRING, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(name.data()), static_cast<int>(name.size()));
        const Atom type = Named("_NET_WM_WINDOW_TYPE_DOCK");
        XChangeProperty(display_, window_, Named("_NET_WM_WINDOW_TYPE"), XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(&type), 1);
        XSync(display_, False);
    }

    void TearDown() override {
        if (window_ != None) XDestroyWindow(display_, window_);
    }

    Atom Named(const char* name) { return XInternAtom(display_, name, False); }

    WindowManagerSession session_;
    Display* display_ = nullptr;
    Window window_ = None;
};

TEST_F(WindowReadsTest, EachAnswerIsOfTheTypeAskedAndBounded) {
    WindowReads reads(display_, window_);
    reads.AskPlace();
    const auto pid = reads.Ask(Named("_NET_WM_PID"), XA_CARDINAL, 1);
    const auto name = reads.Ask(XA_WM_NAME, AnyPropertyType, 64);
    const auto cutName = reads.Ask(XA_WM_NAME, AnyPropertyType, 64);
    const auto typeAsCardinal = reads.Ask(Named("_NET_WM_WINDOW_TYPE"), XA_CARDINAL, 4);
    const auto typeAsText = reads.Ask(Named("_NET_WM_WINDOW_TYPE"), AnyPropertyType, 4);
    const auto missing = reads.Ask(Named("_NET_WM_ICON"), XA_CARDINAL, 4);
    reads.Ask(XA_WM_HINTS, AnyPropertyType, 4);  // never taken: its reply is dropped

    const auto place = reads.Place();
    ASSERT_TRUE(place);
    EXPECT_EQ(place->x, 10);
    EXPECT_EQ(place->y, 20);
    EXPECT_EQ(place->width, 64u);
    EXPECT_EQ(place->height, 48u);
    const auto pidItems = reads.Cardinals(pid);
    ASSERT_TRUE(pidItems);
    EXPECT_EQ(*pidItems, (std::vector<unsigned long>{4242}));
    const auto text = reads.Text(name, 256);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->type, XA_STRING);
    EXPECT_EQ(text->bytes, "A window of the test");
    EXPECT_EQ(reads.Text(cutName, 8)->bytes, "A window");
    EXPECT_FALSE(reads.Cardinals(typeAsCardinal));
    EXPECT_FALSE(reads.Text(typeAsText, 16)) << "a format-32 property is no text";
    EXPECT_FALSE(reads.Cardinals(missing));
    EXPECT_FALSE(reads.Cardinals(pid)) << "an answer is taken once";
}

TEST_F(WindowReadsTest, AWindowThatIsGoneAnswersNothingAndXlibGoesOn) {
    const Window gone = window_;
    XDestroyWindow(display_, gone);
    window_ = None;
    XSync(display_, False);
    {
        WindowReads reads(display_, gone);
        reads.AskPlace();
        const auto pid = reads.Ask(Named("_NET_WM_PID"), XA_CARDINAL, 1);
        const auto name = reads.Ask(XA_WM_NAME, AnyPropertyType, 64);
        EXPECT_FALSE(reads.Place());
        EXPECT_FALSE(reads.Cardinals(pid));
        EXPECT_FALSE(reads.Text(name, 64));
    }
    Window root = None;
    int x = 0, y = 0;
    unsigned width = 0, height = 0, border = 0, depth = 0;
    EXPECT_TRUE(
        XGetGeometry(display_, DefaultRootWindow(display_), &root, &x, &y, &width, &height, &border, &depth));
    EXPECT_GT(width, 0u);
}

}  // namespace
