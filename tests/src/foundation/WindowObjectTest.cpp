// Window objects against the real window manager: the class they register, the link made at WM_CREATE, the
// pinned position, the operations on the window, and destruction.
#include <gtest/gtest.h>

#include <vector>

#include "QueueTest.h"
#include "RecordingWindow.h"
#include "foundation/BlockGuard.h"
#include "foundation/WindowObject.h"
#include "platform/win.h"

using namespace testsupport;

namespace {

constexpr char kClass[] = "FoundationTestWindow";
constexpr ULONG kStyle = CS_SIZEREDRAW | CS_CLIPSIBLINGS;
constexpr ULONG kAnswer = 0x5A5A;
constexpr ULONG WM_TEST = WM_USER + 100;

// Logs each message its WindowProc sees, and the object's window at WM_CREATE; answers WM_TEST itself.
class TestWindow : public WindowObject {
  public:
    explicit TestWindow(MessageLog* log) : log_(log) { RegisterClass(kClass, kStyle, 0); }

    HWND Create(LONG x, LONG y, PCSZ className = kClass) {
        return CreateWindow(HWND_DESKTOP, className, "", WS_VISIBLE, x, y, 100, 20, NULLHANDLE, HWND_TOP, 7);
    }

    MRESULT WindowProc(ULONG msg, MPARAM mp1, MPARAM mp2) override {
        LogCall(*log_, hwnd, msg, mp1, mp2);
        if (msg == WM_CREATE) hwndAtCreate = hwnd;
        if (msg == WM_TEST) return MRFROMLONG(kAnswer);
        return DefaultProc(msg, mp1, mp2);
    }

    LONG X() const { return xPos; }
    LONG Y() const { return yPos; }

    HWND hwndAtCreate = NULLHANDLE;

  private:
    MessageLog* log_;
};

// CreateWindow of a visible 100 x 20 window object: the object is linked before WM_CREATE reaches it, then
// it hears its size; a window made visible by its style hears no WM_SHOW.
const std::vector<Expected> kCreateVisibleObject = {{WM_CREATE},
                                                    {WM_SIZE, kMp2, nullptr, MPFROM2SHORT(100, 20)}};
// WinDestroyWindow by somebody else of a window object's window: the object still hears of it.
const std::vector<Expected> kDestroyedBySomebodyElse = {{WM_DESTROY}};

class WindowObjectTest : public QueueTest<> {
  protected:
    static POINTL PositionOf(HWND hwnd) {
        SWP swp{};
        WinQueryWindowPos(hwnd, &swp);
        return {swp.x, swp.y};
    }
    // A move by somebody other than the object.
    static void MoveElsewhere(HWND hwnd, LONG x, LONG y) {
        WinSetWindowPos(hwnd, NULLHANDLE, x, y, 0, 0, SWP_MOVE);
    }

    MessageLog log;
};

void ExpectAt(POINTL actual, LONG x, LONG y) {
    EXPECT_EQ(actual.x, x);
    EXPECT_EQ(actual.y, y);
}

TEST_F(WindowObjectTest, RegisteredClassNotifiesMovesAndHoldsTheObjectPointer) {
    TestWindow object(&log);
    CLASSINFO info{};
    ASSERT_TRUE(WinQueryClassInfo(hab, kClass, &info));
    EXPECT_EQ(info.flClassStyle, kStyle | CS_MOVENOTIFY);
    EXPECT_EQ(info.cbWindowData, 4u);
}

TEST_F(WindowObjectTest, CreateLinksWindowAndObjectBeforeTheObjectSeesWmCreate) {
    auto* object = new TestWindow(&log);
    const HWND hwnd = object->Create(40, 10);
    ASSERT_NE(hwnd, NULLHANDLE);
    EXPECT_EQ(object->Window(), hwnd);
    EXPECT_EQ(object->hwndAtCreate, hwnd);
    EXPECT_EQ(WinQueryWindowPtr(hwnd, QWL_USER), object);
    EXPECT_TRUE(ExpectSequence(log, kCreateVisibleObject, "CreateWindow of a visible window object"));
    EXPECT_EQ(object->X(), 40);
    EXPECT_EQ(object->Y(), 10);
    delete object;
}

TEST_F(WindowObjectTest, ForeignMoveIsUndoneButSetPositionHolds) {
    TestWindow object(&log);
    const HWND hwnd = object.Create(40, 10);

    MoveElsewhere(hwnd, 0, 0);
    ExpectAt(PositionOf(hwnd), 40, 10);

    EXPECT_TRUE(object.SetPosition(5, 5, 0, 0, SWP_MOVE));
    ExpectAt(PositionOf(hwnd), 5, 5);

    MoveElsewhere(hwnd, 300, 200);
    ExpectAt(PositionOf(hwnd), 5, 5);
}

TEST_F(WindowObjectTest, SetPositionWithOnlySizeKeepsThePlaceToReturnTo) {
    TestWindow object(&log);
    const HWND hwnd = object.Create(40, 10);

    object.SetPosition(5, 5, 60, 30, SWP_SIZE);
    SWP swp{};
    WinQueryWindowPos(hwnd, &swp);
    EXPECT_EQ(swp.cx, 60);
    EXPECT_EQ(swp.cy, 30);
    EXPECT_EQ(object.X(), 40);
    EXPECT_EQ(object.Y(), 10);

    MoveElsewhere(hwnd, 5, 5);
    ExpectAt(PositionOf(hwnd), 40, 10);
}

TEST_F(WindowObjectTest, WindowOfTheClassWithoutObjectGetsDefaultProcessing) {
    TestWindow object(&log);
    const HWND stray = WinCreateWindow(HWND_DESKTOP, kClass, "", WS_VISIBLE, 40, 10, 100, 20, NULLHANDLE,
                                       HWND_TOP, 8, nullptr, nullptr);
    ASSERT_NE(stray, NULLHANDLE);
    EXPECT_EQ(WinQueryWindowPtr(stray, QWL_USER), nullptr);

    EXPECT_EQ(WinSendMsg(stray, WM_TEST, nullptr, nullptr), nullptr);
    EXPECT_EQ(WinSendMsg(stray, WM_CONTROLPOINTER, MPFROMLONG(1), MPFROMLONG(99)), MPFROMLONG(99));
    MoveElsewhere(stray, 0, 0);
    ExpectAt(PositionOf(stray), 0, 0);
    EXPECT_TRUE(ExpectSequence(log, {}, "no object saw any of it"));
    WinDestroyWindow(stray);
}

TEST_F(WindowObjectTest, SendAndPostReachTheObject) {
    TestWindow object(&log);
    object.Create(0, 0);
    log.Clear();

    EXPECT_EQ(object.Send(WM_TEST, nullptr, nullptr), MRFROMLONG(kAnswer));
    EXPECT_TRUE(object.Post(WM_USER + 101, nullptr, nullptr));
    QMSG qmsg;
    while (WinPeekMsg(hab, &qmsg, NULLHANDLE, WM_USER, WM_USER + 200, PM_REMOVE)) WinDispatchMsg(hab, &qmsg);
    EXPECT_TRUE(ExpectSequence(log, {{WM_TEST, kSent}, {WM_USER + 101, kPosted}}, "Send, then Post"));
}

TEST_F(WindowObjectTest, HideAndShowOnTop) {
    TestWindow lower(&log);
    TestWindow upper(&log);
    const HWND hwndLower = lower.Create(0, 0);
    const HWND hwndUpper = upper.Create(0, 0);
    ASSERT_EQ(WinQueryWindow(HWND_DESKTOP, QW_TOP), hwndUpper);

    lower.Hide();
    EXPECT_FALSE(WinIsWindowVisible(hwndLower));
    lower.ShowOnTop();
    EXPECT_TRUE(WinIsWindowVisible(hwndLower));
    EXPECT_EQ(WinQueryWindow(HWND_DESKTOP, QW_TOP), hwndLower);
}

TEST_F(WindowObjectTest, DeletingTheObjectDestroysItsWindowPastTheDerivedClass) {
    auto* object = new TestWindow(&log);
    const HWND hwnd = object->Create(0, 0);
    EXPECT_TRUE(IsBlockIntact(HeaderOf(object))) << "objects live on the guarded heap";
    log.Clear();

    delete object;
    EXPECT_FALSE(WinIsWindow(hab, hwnd));
    EXPECT_TRUE(ExpectSequence(log, {}, "WM_DESTROY reached the base part only"));
}

TEST_F(WindowObjectTest, DeletingAnObjectWhoseWindowIsGoneDestroysNothing) {
    auto* object = new TestWindow(&log);
    const HWND hwnd = object->Create(0, 0);
    log.Clear();
    WinDestroyWindow(hwnd);
    EXPECT_TRUE(
        ExpectSequence(log, kDestroyedBySomebodyElse, "WinDestroyWindow of a window object's window"));
    WinGetLastError(hab);

    delete object;
    EXPECT_EQ(WinGetLastError(hab), 0u) << "no call on the stale handle";
}

TEST_F(WindowObjectTest, FailedCreationLeavesNoWindow) {
    TestWindow object(&log);
    EXPECT_EQ(object.Create(0, 0, "NoSuchClass"), NULLHANDLE);
    EXPECT_EQ(object.Window(), NULLHANDLE);
    EXPECT_TRUE(ExpectSequence(log, {}, "creation of an unknown class"));
}

}  // namespace
