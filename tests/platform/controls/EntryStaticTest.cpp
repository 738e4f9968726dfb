// Entry fields (typing through WM_CHAR, a subclass taking keys first, limits, read-only) and statics (icon
// handle, text cut to the buffer, group boxes).
#include <cstring>

#include "ControlsTest.h"
#include "SurfacePixels.h"

namespace controlstest {
namespace {

class EntryStaticTest : public ControlsTest {
  protected:
    void SetUp() override {
        ControlsTest::SetUp();
        owner = CreateRecorder(HWND_DESKTOP, 1, 100, 100, 300, 200);
    }
    HWND Entry(ULONG style, PCSZ text = "") {
        HWND entry = WinCreateWindow(owner, WC_ENTRYFIELD, text, style | WS_VISIBLE, 10, 10, 100, 20, owner,
                                     HWND_TOP, 7, nullptr, nullptr);
        WinSetFocus(HWND_DESKTOP, entry);
        return entry;
    }
    void TypeText(const char* text) {
        for (const char* p = text; *p; ++p) {
            Type(*p);
            Run();
        }
    }
    std::string Text(HWND hwnd) {
        char buffer[64] = {};
        WinQueryWindowText(hwnd, sizeof buffer, buffer);
        return buffer;
    }
    // The pixel at (x, y) of the owner's surface as 0xRRGGBB once pending painting has run; with `redraw`
    // the whole owner is drawn afresh first.
    ULONG OwnerPixel(LONG x, LONG y, bool redraw = true) {
        if (redraw) WinInvalidateRect(owner, nullptr, TRUE);
        Run();
        return static_cast<ULONG>(testsupport::WindowPixel(owner, x, y));
    }
    HWND owner = NULLHANDLE;
};

TEST_F(EntryStaticTest, TypingEditsTheTextAndNotifiesTheOwner) {
    HWND entry = Entry(ES_MARGIN | ES_CENTER);
    log.Take();
    TypeText("abc");
    Key(VK_BACKSPACE);
    Run();
    Key(VK_LEFT);
    Run();
    Type('X');
    EXPECT_TRUE(ExpectSequence(Of(Run(), owner),
                               {{WM_CONTROL, kMp1, MPFROM2SHORT(7, EN_CHANGE)}, {WM_CHAR, kOptional}},
                               "last key; its release goes on to the owner"));
    EXPECT_EQ(Text(entry), "aXb");
    EXPECT_TRUE(LONGFROMMR(WinSendMsg(entry, EM_QUERYCHANGED, nullptr, nullptr)));
}

TEST_F(EntryStaticTest, TextLimitCutsWhatIsSetAndStopsTyping) {
    HWND entry = Entry(0);
    WinSendMsg(entry, EM_SETTEXTLIMIT, MPFROMSHORT(4), nullptr);
    WinSetWindowText(entry, "abcdefgh");
    EXPECT_EQ(Text(entry), "abcd");
    Key(VK_END);
    TypeText("z");
    EXPECT_EQ(Text(entry), "abcd");
    char small[3] = {'#', '#', '#'};
    EXPECT_EQ(WinQueryWindowText(entry, sizeof small, small), 2);
    EXPECT_EQ(std::string(small, 2), "ab");
    EXPECT_EQ(small[2], '\0');
}

TEST_F(EntryStaticTest, ReadOnlyFieldPassesKeysToNobody) {
    HWND entry = Entry(ES_READONLY, "fixed");
    EXPECT_TRUE(LONGFROMMR(WinSendMsg(entry, EM_QUERYREADONLY, nullptr, nullptr)));
    TypeText("x");
    EXPECT_EQ(Text(entry), "fixed");
}

PFNWP gEntryProc = nullptr;
// A subclass that takes digits only, before the field sees them.
MRESULT DigitsOnly(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    if (msg == WM_CHAR && (SHORT1FROMMP(mp1) & KC_CHAR)) {
        const USHORT ch = SHORT1FROMMP(mp2);
        if (ch < '0' || ch > '9') return MRFROMLONG(TRUE);
    }
    return gEntryProc(hwnd, msg, mp1, mp2);
}

TEST_F(EntryStaticTest, SubclassTakesKeysFirst) {
    HWND entry = Entry(0);
    gEntryProc = WinSubclassWindow(entry, DigitsOnly);
    TypeText("a1b2");
    EXPECT_EQ(Text(entry), "12");
}

TEST_F(EntryStaticTest, KeysTheFieldDoesNotUseGoToTheOwner) {
    Entry(0);
    log.Take();
    Key(VK_TAB);
    auto seen = Of(Run(), owner);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front().msg, WM_CHAR);
    EXPECT_EQ(SHORT2FROMMP(seen.front().mp2), VK_TAB);
}

TEST_F(EntryStaticTest, IconStaticKeepsItsHandle) {
    HWND icon = WinCreateWindow(owner, WC_STATIC, "", SS_ICON | WS_VISIBLE, 10, 10, 32, 32, owner, HWND_TOP,
                                1, nullptr, nullptr);
    HPOINTER pointer = WinQuerySysPointer(HWND_DESKTOP, SPTR_ICONERROR, FALSE);
    EXPECT_EQ(LONGFROMMR(WinSendMsg(icon, SM_SETHANDLE, MPFROMLONG(pointer), nullptr)), 0u);
    EXPECT_EQ(LONGFROMMR(WinSendMsg(icon, SM_QUERYHANDLE, nullptr, nullptr)), pointer);
    Run();
}

// A control inside a group box lies above it; painting the box must not wipe it out.
TEST_F(EntryStaticTest, GroupBoxLeavesItsInsideToTheControlsInIt) {
    WinCreateWindow(owner, WC_STATIC, "", SS_FGNDRECT | WS_VISIBLE, 40, 40, 60, 40, owner, HWND_BOTTOM, 2,
                    nullptr, nullptr);
    WinCreateWindow(owner, WC_STATIC, "Group", SS_GROUPBOX | WS_VISIBLE, 10, 10, 200, 150, owner, HWND_BOTTOM,
                    3, nullptr, nullptr);
    EXPECT_EQ(OwnerPixel(70, 60), WinQuerySysColor(HWND_DESKTOP, SYSCLR_WINDOWFRAME, 0) & 0xFFFFFF);
}

// A group box or frame above the controls it surrounds lets the pointer through to them; a text static
// does not.
TEST_F(EntryStaticTest, GroupBoxesAndFramesLetThePointerThroughToWhatTheySurround) {
    const HWND button = WinCreateWindow(owner, WC_BUTTON, "Press", BS_PUSHBUTTON | WS_VISIBLE, 40, 40, 80, 30,
                                        owner, HWND_TOP, 4, nullptr, nullptr);
    const HWND frame = WinCreateWindow(owner, WC_STATIC, "", SS_FGNDFRAME | WS_VISIBLE, 30, 30, 100, 50,
                                       owner, HWND_TOP, 2, nullptr, nullptr);
    WinCreateWindow(owner, WC_STATIC, "Group", SS_GROUPBOX | WS_VISIBLE, 10, 10, 200, 150, owner, HWND_TOP, 3,
                    nullptr, nullptr);
    POINTL inside{160, 150};
    EXPECT_EQ(WinWindowFromPoint(HWND_DESKTOP, &inside, TRUE), button);
    Run();
    log.Ignore({WM_CONTROLPOINTER, WM_ACTIVATE, WM_SETFOCUS, WM_MOUSEMOVE, WM_BUTTON1DOWN, WM_BUTTON1UP});
    ClickAt(160, 150);
    EXPECT_TRUE(ExpectSequence(Of(Run(), owner), {{WM_COMMAND, kMp1 | kPosted, MPFROMSHORT(4)}},
                               "the click went through the group box and the frame"));

    WinDestroyWindow(frame);
    const HWND text = WinCreateWindow(owner, WC_STATIC, "Over", SS_TEXT | WS_VISIBLE, 30, 30, 100, 50, owner,
                                      HWND_TOP, 5, nullptr, nullptr);
    EXPECT_EQ(WinWindowFromPoint(HWND_DESKTOP, &inside, TRUE), text);
}

// The Text page's sample is a static text whose colours are presentation parameters; changing one repaints
// it.
TEST_F(EntryStaticTest, TextStaticPaintsInItsColourParameters) {
    HWND sample = WinCreateWindow(owner, WC_STATIC, "", SS_TEXT | DT_CENTER | WS_VISIBLE, 10, 10, 100, 30,
                                  owner, HWND_TOP, 2, nullptr, nullptr);
    EXPECT_EQ(OwnerPixel(20, 20), WinQuerySysColor(HWND_DESKTOP, SYSCLR_DIALOGBACKGROUND, 0) & 0xFFFFFF);
    LONG rgb = 0x123456;
    WinSetPresParam(sample, PP_BACKGROUNDCOLOR, sizeof rgb, &rgb);
    EXPECT_EQ(OwnerPixel(20, 20), 0x123456u);
    rgb = 0x00FF00;
    WinSetPresParam(sample, PP_BACKGROUNDCOLOR, sizeof rgb, &rgb);
    EXPECT_EQ(OwnerPixel(20, 20, false), 0x00FF00u);  // repainted by the change alone
}

}  // namespace
}  // namespace controlstest
