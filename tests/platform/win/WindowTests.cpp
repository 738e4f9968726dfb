// Windows: creation and destruction sequences, handles, classes, words, text, relatives and enumeration.
#include <cstring>
#include <string>

#include "WinTest.h"

namespace wintest {
namespace {

// Drives the window calls and compares either the messages recorded in `log` or the state read
// back with what is expected. Most windows come from CreateRecorder, whose procedure logs what
// arrives; tests that check a sequence first empty the log of setup messages where there are any.
// SetHandler gives one recorder window its own reply while the log still sees the message, and a
// null handler takes that reply away again. Window procedures and hooks are plain function
// pointers without captures, so they reach test data through statics, globals or RecorderLog().
// LastError is read directly after the failing call it belongs to.
class WindowTest : public WinTest {};

// The hook has no parameter for user data, so it finds the log here. The pointer must be set
// before the hook is installed, because the hook does not check it, and it refers to the log of
// the running test only.
MessageLog* hookLog = nullptr;

// Logs the hook call as a WM_DESTROY with its own origin, so hook calls and sent messages appear
// in one sequence and their order can be compared.
BOOL LogDestroyHook(HAB, HWND hwnd, ULONG) {
    hookLog->Add(hwnd, WM_DESTROY, nullptr, nullptr, Origin::kHook);
    return TRUE;
}

// WinDestroyWindow of a hidden parent with one child and one owned top-level window, under a destroy-window
// hook: each window is seen by the hook, then gets WM_DESTROY; the parent first, then its child, then what it
// owns.
std::vector<Expected> DestroyParentWithChildAndOwned(HWND parent, HWND child, HWND owned) {
    std::vector<Expected> sequence;
    for (HWND hwnd : {parent, child, owned}) {
        // All six entries carry the same message, so kWindow is needed to tell whose destruction
        // each one belongs to.
        sequence.push_back({WM_DESTROY, kHook | kWindow, nullptr, nullptr, hwnd});
        sequence.push_back({WM_DESTROY, kSent | kWindow, nullptr, nullptr, hwnd});
    }
    return sequence;
}

TEST_F(WindowTest, CreationSendsCreateWithControlDataThenSize) {
    int ctlData = 42;
    const HWND w = WinCreateWindow(HWND_DESKTOP, kRecorderClass, "Title", 0, 10, 20, 30, 40, NULLHANDLE,
                                   HWND_TOP, 7, &ctlData, nullptr);
    ASSERT_NE(w, NULLHANDLE);
    // WM_SIZE carries the old size in mp1 and the new one in mp2, here from 0 x 0 to 30 x 40. The
    // position 10, 20 adds no message of its own.
    EXPECT_TRUE(ExpectSequence(
        log, {{WM_CREATE, kMp1, &ctlData}, {WM_SIZE, kMp1 | kMp2, MPFROM2SHORT(0, 0), MPFROM2SHORT(30, 40)}},
        "WinCreateWindow of a hidden window with a size"));
}

TEST_F(WindowTest, CreateStructCarriesTheArguments) {
    // Static because the window procedure cannot capture locals. The structure is copied during
    // WM_CREATE so that its fields can be checked after WinCreateWindow has returned.
    static CREATESTRUCT seen;
    static int ctl = 5;
    WinRegisterClass(
        hab, "CreateProbe",
        [](HWND h, ULONG m, MPARAM mp1, MPARAM mp2) -> MRESULT {
            if (m == WM_CREATE) seen = *static_cast<CREATESTRUCT*>(mp2);
            return WinDefWindowProc(h, m, mp1, mp2);
        },
        0, 0);
    // A real owner, distinct from the parent HWND_DESKTOP, shows that the two fields are not mixed
    // up. The numbers 1, 2, 3, 4 and 9 differ for the same reason.
    const HWND owner = CreateRecorder(HWND_DESKTOP, 1, 0, 0, 0, 0, 0);
    ASSERT_NE(WinCreateWindow(HWND_DESKTOP, "CreateProbe", "Name", WS_VISIBLE, 1, 2, 3, 4, owner, HWND_BOTTOM,
                              9, &ctl, nullptr),
              NULLHANDLE);
    EXPECT_EQ(seen.x, 1);
    EXPECT_EQ(seen.y, 2);
    EXPECT_EQ(seen.cx, 3);
    EXPECT_EQ(seen.cy, 4);
    EXPECT_EQ(seen.id, 9u);
    EXPECT_EQ(seen.hwndOwner, owner);
    EXPECT_EQ(seen.hwndParent, HWND_DESKTOP);
    EXPECT_EQ(seen.hwndInsertBehind, HWND_BOTTOM);
    EXPECT_EQ(seen.pCtlData, &ctl);
    EXPECT_EQ(seen.flStyle, WS_VISIBLE);
    EXPECT_STREQ(seen.pszClass, "CreateProbe");
    EXPECT_STREQ(seen.pszText, "Name");
}

TEST_F(WindowTest, NonZeroReplyToCreateRefusesTheWindow) {
    WinRegisterClass(
        hab, "Refuser",
        [](HWND h, ULONG m, MPARAM mp1, MPARAM mp2) -> MRESULT {
            // This class is not the recorder class, so its procedure has to log each message
            // itself.
            LogCall(RecorderLog(), h, m, mp1, mp2);
            return m == WM_CREATE ? MRFROMLONG(TRUE) : WinDefWindowProc(h, m, mp1, mp2);
        },
        0, 0);
    EXPECT_EQ(WinCreateWindow(HWND_DESKTOP, "Refuser", "", 0, 0, 0, 5, 5, NULLHANDLE, HWND_TOP, 1, nullptr,
                              nullptr),
              NULLHANDLE);
    EXPECT_EQ(LastError(), PMERR_WINDOW_CREATION_REFUSED);
    // A refused window still gets WM_DESTROY, but no WM_SIZE although it was asked for with a size
    // of 5 x 5.
    EXPECT_TRUE(ExpectSequence(log, {{WM_CREATE}, {WM_DESTROY}}, "refused creation"));
    // No half-made window may stay among the children of the desktop.
    EXPECT_EQ(WinQueryWindow(HWND_DESKTOP, QW_TOP), NULLHANDLE);
}

TEST_F(WindowTest, DestroyCallsHookThenDestroyForWindowChildrenAndOwnedWindows) {
    // This comes before WinSetHook, since the hook writes through the pointer at its first call.
    hookLog = &log;
    ASSERT_TRUE(WinSetHook(hab, HMQ_SYSTEM, HK_DESTROYWINDOW, PFN(&LogDestroyHook), NULLHANDLE));
    const HWND parent = CreateRecorder(HWND_DESKTOP, 1, 0, 0, 100, 100, 0);
    const HWND child = CreateRecorder(parent, 2, 0, 0, 10, 10, 0);
    // The owned window is a child of the desktop and is tied to `parent` by ownership alone, so
    // its destruction cannot come from the parent-child tree.
    const HWND owned = CreateRecorder(HWND_DESKTOP, 3, 0, 0, 10, 10, 0, parent);
    log.Take();
    ASSERT_TRUE(WinDestroyWindow(parent));
    EXPECT_TRUE(ExpectSequence(log, DestroyParentWithChildAndOwned(parent, child, owned),
                               "WinDestroyWindow of a parent that owns a top-level window"));
    for (HWND h : {parent, child, owned}) EXPECT_FALSE(WinIsWindow(hab, h));
    // The hook is installed for the whole system, not for one queue; left in place it would go on
    // writing to this test's log after the fixture is gone.
    WinReleaseHook(hab, HMQ_SYSTEM, HK_DESTROYWINDOW, PFN(&LogDestroyHook), NULLHANDLE);
}

TEST_F(WindowTest, DestroyingAWindowFromItsOwnProcedureIsSafe) {
    const HWND w = CreateRecorder(HWND_DESKTOP, 1, 0, 0, 0, 0, 0);
    SetHandler(w, [](HWND h, ULONG m, MPARAM mp1, MPARAM mp2) -> MRESULT {
        if (m == WM_USER) {
            WinDestroyWindow(h);
            WinDestroyWindow(h);  // a second destroy from inside the first is harmless
            // The window was created with id 1. Reading the id through the destroyed handle gives
            // 0, so the reply is 0 + 100; a window that could still be read would give 101.
            return MRFROMLONG(WinQueryWindowULong(h, QWS_ID) + 100);
        }
        return WinDefWindowProc(h, m, mp1, mp2);
    });
    log.Take();
    EXPECT_EQ(LONGFROMMR(WinSendMsg(w, WM_USER, nullptr, nullptr)), 100u) << "the destroyed handle reads 0";
    // Two calls to WinDestroyWindow yield a single WM_DESTROY.
    EXPECT_TRUE(ExpectSequence(log, {{WM_USER}, {WM_DESTROY}}, "destroy inside WM_USER"));
    EXPECT_FALSE(WinIsWindow(hab, w));
    SetHandler(w, nullptr);
}

TEST_F(WindowTest, DestroyedHandlesStayInvalidWhenTheirSlotIsReused) {
    const HWND first = CreateRecorder(HWND_DESKTOP, 1, 0, 0, 0, 0, 0);
    WinDestroyWindow(first);
    const HWND second = CreateRecorder(HWND_DESKTOP, 2, 0, 0, 0, 0, 0);
    // The low 16 bits of a handle name the slot and the remaining bits change on reuse. That
    // difference keeps an old handle from reaching the new window in the same slot.
    EXPECT_EQ(first & 0xFFFF, second & 0xFFFF) << "the slot is reused";
    EXPECT_NE(first, second);
    EXPECT_FALSE(WinIsWindow(hab, first));
    EXPECT_TRUE(WinIsWindow(hab, second));
    // A send to the old handle answers null and sets an error; it is not delivered to `second`.
    EXPECT_EQ(WinSendMsg(first, WM_USER, nullptr, nullptr), nullptr);
    EXPECT_EQ(LastError(), PMERR_INVALID_HWND);
}

TEST_F(WindowTest, ClassInfoAndClassNameTruncation) {
    CLASSINFO info{};
    ASSERT_TRUE(WinQueryClassInfo(hab, kRecorderClass, &info));
    // These 8 bytes are the range that the window word tests below work within.
    EXPECT_EQ(info.cbWindowData, 8u);
    EXPECT_TRUE(info.flClassStyle & CS_MOVENOTIFY);
    EXPECT_NE(info.pfnWindowProc, nullptr);
    WinRegisterClass(hab, "GCP_ListboxLonger", &WinDefWindowProc, 0, 0);
    const HWND w = WinCreateWindow(HWND_DESKTOP, "GCP_ListboxLonger", "", 0, 0, 0, 0, 0, NULLHANDLE, HWND_TOP,
                                   1, nullptr, nullptr);
    char name[12];
    // The buffer takes 11 characters and the terminator, which cuts the name to "GCP_Listbox". The
    // return value is still the full length: 11 + 6 for "Longer" = 17.
    EXPECT_EQ(WinQueryClassName(w, sizeof name, name), 17);
    EXPECT_STREQ(name, "GCP_Listbox");
    EXPECT_FALSE(WinQueryClassInfo(hab, "NoSuchClass", &info));
    EXPECT_EQ(LastError(), PMERR_INVALID_CLASS);
}

TEST_F(WindowTest, WindowWordsArePointerWideAndReservedIndexesWork) {
    const HWND w = CreateRecorder(HWND_DESKTOP, 7, 0, 0, 0, 0, WS_VISIBLE);
    int object = 0;
    ASSERT_TRUE(WinSetWindowPtr(w, QWL_USER, &object));
    EXPECT_EQ(WinQueryWindowPtr(w, QWL_USER), &object);
    ASSERT_TRUE(WinSetWindowULong(w, 4, 0x12345678));
    EXPECT_EQ(WinQueryWindowPtr(w, QWL_USER), &object) << "word 4 does not overlap the pointer in word 0";
    // The value at index 4 lies in memory as 78 56 34 12, low byte first, so the two bytes from
    // index 6 read as 0x1234.
    EXPECT_EQ(WinQueryWindowUShort(w, 6), 0x1234);
    EXPECT_EQ(WinQueryWindowUShort(w, QWS_ID), 7);
    EXPECT_EQ(WinQueryWindowULong(w, QWL_STYLE) & WS_VISIBLE, WS_VISIBLE);
    EXPECT_EQ(WinQueryWindowULong(w, QWL_HMQ), hmq);
    // The last argument is a mask of the bits that may change and the third gives their new
    // values. Both bits are in the mask but only WS_DISABLED is in the value, so it is set and
    // WS_VISIBLE is cleared.
    ASSERT_TRUE(WinSetWindowBits(w, QWL_STYLE, WS_DISABLED, WS_DISABLED | WS_VISIBLE));
    EXPECT_EQ(WinQueryWindowULong(w, QWL_STYLE) & (WS_DISABLED | WS_VISIBLE), WS_DISABLED);
    // The procedure is read before subclassing, because WinSubclassWindow must return exactly this
    // previous one.
    const PFNWP proc = reinterpret_cast<PFNWP>(WinQueryWindowPtr(w, QWP_PFNWP));
    EXPECT_EQ(WinSubclassWindow(w, &WinDefWindowProc), proc);
    EXPECT_EQ(WinQueryWindowPtr(w, QWP_PFNWP), reinterpret_cast<PVOID>(&WinDefWindowProc));
}

TEST_F(WindowTest, OutOfRangeWordsFail) {
    const HWND w = CreateRecorder(HWND_DESKTOP, 1, 0, 0, 0, 0, 0);
    // The window has 8 bytes of words. Index 8 starts just past them, and four bytes from index 5
    // would end at 9; -9 is not accepted as a reserved index, and 100 is far outside.
    for (const LONG index : {8, 5, -9, 100}) {
        SCOPED_TRACE(index);
        EXPECT_FALSE(WinSetWindowULong(w, index, 1));
        EXPECT_EQ(LastError(), PMERR_INVALID_INDEX);
        // A failed query returns 0, which is also a valid value, so only the error code tells the
        // two apart.
        EXPECT_EQ(WinQueryWindowULong(w, index), 0u);
        EXPECT_EQ(LastError(), PMERR_INVALID_INDEX);
    }
}

TEST_F(WindowTest, TextGoesThroughWindowParams) {
    const HWND w = CreateRecorder(HWND_DESKTOP, 1, 0, 0, 0, 0, 0);
    log.Take();
    ASSERT_TRUE(WinSetWindowText(w, "Hello world"));
    EXPECT_EQ(WinQueryWindowTextLength(w), 11);
    char buffer[6];
    // Five characters and the terminator fill the buffer. Unlike WinQueryClassName, the return
    // value counts what was copied, not the full length of 11.
    EXPECT_EQ(WinQueryWindowText(w, sizeof buffer, buffer), 5);
    EXPECT_STREQ(buffer, "Hello");
    // The length and the text are asked for separately, so one set and two reads make three
    // messages.
    EXPECT_TRUE(ExpectSequence(log, {{WM_SETWINDOWPARAMS}, {WM_QUERYWINDOWPARAMS}, {WM_QUERYWINDOWPARAMS}},
                               "text set and read"));
}

TEST_F(WindowTest, RelativesAndIds) {
    const HWND parent = CreateRecorder(HWND_DESKTOP, 1, 0, 0, 100, 100, 0);
    const HWND a = CreateRecorder(parent, 10, 0, 0, 5, 5, 0);
    const HWND b = CreateRecorder(parent, 11, 0, 0, 5, 5, 0);  // created on top of a
    EXPECT_EQ(WinQueryWindow(parent, QW_TOP), b);
    EXPECT_EQ(WinQueryWindow(parent, QW_BOTTOM), a);
    // QW_NEXT goes down the stacking order and QW_PREV goes up, from b on top to a beneath it.
    EXPECT_EQ(WinQueryWindow(b, QW_NEXT), a);
    EXPECT_EQ(WinQueryWindow(a, QW_PREV), b);
    EXPECT_EQ(WinQueryWindow(a, QW_PARENT), parent);
    EXPECT_EQ(WinQueryWindow(parent, QW_PARENT), HWND_DESKTOP);
    EXPECT_EQ(WinWindowFromID(parent, 11), b);
    EXPECT_EQ(WinWindowFromID(parent, 12), NULLHANDLE);
    // Owner and parent are independent: a is now owned by its sibling b, yet it remains a child of
    // `parent`.
    ASSERT_TRUE(WinSetOwner(a, b));
    EXPECT_EQ(WinQueryWindow(a, QW_OWNER), b);
    EXPECT_TRUE(WinIsChild(a, parent));
    EXPECT_FALSE(WinIsChild(parent, a));
    EXPECT_EQ(WinQueryWindowModel(a), PM_MODEL_32BIT);
    EXPECT_EQ(WinQueryAnchorBlock(a), hab);
}

// Default processing hands a key on to the owner, whose answer comes back; a window without owner answers 0.
TEST_F(WindowTest, DefaultProcessingPassesKeysUpTheOwnerChain) {
    // The three windows are siblings on the desktop, so a key can travel from one to another only
    // through the owner given last.
    const HWND top = CreateRecorder(HWND_DESKTOP, 1, 0, 0, 100, 100, 0);
    const HWND middle = CreateRecorder(HWND_DESKTOP, 2, 0, 0, 10, 10, 0, top);
    const HWND focus = CreateRecorder(HWND_DESKTOP, 3, 0, 0, 10, 10, 0, middle);
    SetHandler(top, [](HWND, ULONG msg, MPARAM, MPARAM) { return MRFROMLONG(msg == WM_CHAR ? 7 : 0); });
    log.Clear();
    const MPARAM mp1 = MPFROM2SHORT(KC_VIRTUALKEY, 0x010F);
    const MPARAM mp2 = MPFROM2SHORT(0, VK_TAB);
    EXPECT_EQ(LONGFROMMR(WinSendMsg(focus, WM_CHAR, mp1, mp2)), 7u);
    // Only the first message counts as sent; the two steps up the chain are logged as coming from
    // default processing. The entry for `top` is there although its handler answers, so logging
    // does not depend on the handler.
    EXPECT_TRUE(ExpectSequence(log.Take(),
                               {{WM_CHAR, kSent | kMp1 | kMp2 | kWindow, mp1, mp2, focus},
                                {WM_CHAR, kDefault | kMp1 | kMp2 | kWindow, mp1, mp2, middle},
                                {WM_CHAR, kDefault | kMp1 | kMp2 | kWindow, mp1, mp2, top}},
                               "up the owners"));
    SetHandler(top, nullptr);
    EXPECT_EQ(LONGFROMMR(WinSendMsg(top, WM_CHAR, mp1, mp2)), 0u);
}

TEST_F(WindowTest, EnumerationIsTopmostFirstAndSkipsWindowsDestroyedMeanwhile) {
    const HWND a = CreateRecorder(HWND_DESKTOP, 1, 0, 0, 1, 1, 0);
    const HWND b = CreateRecorder(HWND_DESKTOP, 2, 0, 0, 1, 1, 0);
    const HWND c = CreateRecorder(HWND_DESKTOP, 3, 0, 0, 1, 1, 0);
    // The enumeration covers c, b and a, topmost first. It is fixed at this call: the window added
    // later never appears, and b is passed over because it is gone when its turn comes.
    const HENUM henum = WinBeginEnumWindows(HWND_DESKTOP);
    EXPECT_EQ(WinGetNextWindow(henum), c);
    WinDestroyWindow(b);
    CreateRecorder(HWND_DESKTOP, 4, 0, 0, 1, 1, 0);  // not part of the enumeration begun before
    EXPECT_EQ(WinGetNextWindow(henum), a);
    EXPECT_EQ(WinGetNextWindow(henum), NULLHANDLE);
    EXPECT_TRUE(WinEndEnumWindows(henum));
    // A finished enumeration and an ended handle both give NULLHANDLE; the error code marks the
    // second case.
    EXPECT_EQ(WinGetNextWindow(henum), NULLHANDLE);
    EXPECT_EQ(LastError(), PMERR_INVALID_HENUM);
}

TEST_F(WindowTest, ObjectWindowsAreNeverVisible) {
    // WS_VISIBLE is requested on purpose, to show that a window under HWND_OBJECT stays invisible
    // even with the style set.
    const HWND w = CreateRecorder(HWND_OBJECT, 1, 0, 0, 10, 10, WS_VISIBLE);
    EXPECT_EQ(WinQueryWindow(w, QW_PARENT), HWND_OBJECT);
    EXPECT_FALSE(WinIsWindowVisible(w));
    EXPECT_TRUE(WinIsWindowVisible(HWND_DESKTOP));
}

}  // namespace
}  // namespace wintest
