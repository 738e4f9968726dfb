// Buttons: clicks and what the owner hears, WM_CONTROLPOINTER, check boxes, radio groups, control data,
// chords and context menus reaching a subclass.
#include "ControlsTest.h"
#include "SurfacePixels.h"

namespace controlstest {
namespace {

// The owner's lower left corner is at (100, 100) on the screen, so a button at the default (10,
// 10) covers x 110 to 189 and y 110 to 139. The tests' click at (120, 120) therefore hits it 10
// pixels in from its left and bottom edges.
class ButtonTest : public ControlsTest {
  protected:
    void SetUp() override {
        ControlsTest::SetUp();
        owner = CreateRecorder(HWND_DESKTOP, 1, 100, 100, 300, 200);
        // The owner also hears of activation, focus and the mouse. Leaving these out keeps the
        // expected sequences down to what the button itself tells its owner.
        log.Ignore({WM_ACTIVATE, WM_SETFOCUS, WM_MOUSEMOVE, WM_BUTTON1DOWN, WM_BUTTON1UP});
        // Empties the log of what creating the owner caused.
        Run();
    }
    HWND Button(ULONG style, ULONG id, LONG x = 10, LONG y = 10, PCSZ text = "~Push",
                void* ctlData = nullptr) {
        return WinCreateWindow(owner, WC_BUTTON, text, style | WS_VISIBLE, x, y, 80, 30, owner, HWND_BOTTOM,
                               id, ctlData, nullptr);
    }
    HWND owner = NULLHANDLE;
};

TEST_F(ButtonTest, PushButtonClickPostsCommandWithPointerFlagAfterControlPointers) {
    HWND button = Button(BS_PUSHBUTTON, 42);
    ClickAt(120, 120);
    const HPOINTER arrow = WinQuerySysPointer(HWND_DESKTOP, SPTR_ARROW, FALSE);
    // The owner is asked for the pointer while the mouse moves, so WM_CONTROLPOINTER comes before
    // the click's WM_COMMAND. The command must be posted, not sent, and the TRUE in its second
    // parameter says that it came from the pointer and not from the keyboard.
    EXPECT_TRUE(ExpectSequence(
        Of(Run(), owner),
        {{WM_CONTROLPOINTER, kMp1 | kMp2, MPFROMSHORT(42), MPFROMLONG(arrow)},
         {WM_COMMAND, kPosted | kMp1 | kMp2, MPFROMSHORT(42), MPFROM2SHORT(CMDSRC_PUSHBUTTON, TRUE)}},
        "pointer moves onto the button, then a click"));
    EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), button);
}

TEST_F(ButtonTest, TheOwnersReplyToControlPointerIsThePointerShown) {
    Button(BS_PUSHBUTTON, 42);
    const HPOINTER wait = WinQuerySysPointer(HWND_DESKTOP, SPTR_WAIT, FALSE);
    // The owner answers with the wait pointer where the default would keep the one offered, so the
    // pointer shown afterwards can only come from this reply.
    SetHandler(owner, [wait](HWND h, ULONG m, MPARAM mp1, MPARAM mp2) -> MRESULT {
        return m == WM_CONTROLPOINTER ? MRFROMLONG(wait) : WinDefWindowProc(h, m, mp1, mp2);
    });
    sim::MovePointer(120, 120);
    Run();
    EXPECT_EQ(WinQueryPointer(HWND_DESKTOP), wait);
    SetHandler(owner, nullptr);
}

TEST_F(ButtonTest, ReleaseOutsideTheButtonIsNoClickAndNoPointerFocusKeepsTheFocus) {
    HWND button = Button(BS_PUSHBUTTON | BS_NOPOINTERFOCUS, 7);
    sim::MovePointer(120, 120);
    sim::PressButton(1);
    // The press is processed before the mouse moves on, so that the highlight can be checked while
    // the button is still held.
    EXPECT_TRUE(Run().size() > 0);
    EXPECT_EQ(LONGFROMMR(WinSendMsg(button, BM_QUERYHILITE, nullptr, nullptr)), TRUE);
    // This point is still inside the owner but well outside the button, which ends at x 189 and y
    // 139. Releasing there must take the highlight off without a command.
    sim::MovePointer(250, 250);
    sim::ReleaseButton(1);
    auto seen = Of(Run(), owner);
    for (const auto& m : seen) EXPECT_NE(m.msg, WM_COMMAND);
    EXPECT_EQ(LONGFROMMR(WinSendMsg(button, BM_QUERYHILITE, nullptr, nullptr)), FALSE);
    // The press was on the button, but BS_NOPOINTERFOCUS keeps a mouse press from giving it the
    // focus.
    EXPECT_NE(WinQueryFocus(HWND_DESKTOP), button);
}

TEST_F(ButtonTest, HelpButtonSendsHelpInsteadOfCommand) {
    Button(BS_PUSHBUTTON | BS_HELP, 3);
    ClickAt(120, 120);
    EXPECT_TRUE(ExpectSequence(
        Of(Run(), owner),
        {{WM_CONTROLPOINTER, kOptional},
         {WM_HELP, kPosted | kMp1 | kMp2, MPFROMSHORT(3), MPFROM2SHORT(CMDSRC_PUSHBUTTON, TRUE)}},
        "help button click"));
}

TEST_F(ButtonTest, AutoCheckBoxTogglesAndNotifiesClickAndDoubleClick) {
    HWND box = Button(BS_AUTOCHECKBOX, 6000);
    ClickAt(120, 120);
    // Only 100 ms pass, where ClickAt lets 1000 go by, so the second click counts as a double
    // click.
    sim::AdvanceClock(100);
    sim::Click(1);
    EXPECT_TRUE(ExpectSequence(Of(Run(), owner),
                               {{WM_CONTROLPOINTER, kOptional},
                                {WM_CONTROL, kMp1 | kMp2, MPFROM2SHORT(6000, BN_CLICKED), MPFROMHWND(box)},
                                {WM_CONTROL, kMp1, MPFROM2SHORT(6000, BN_DBLCLICKED)}},
                               "click then double click"));
    // The first click changed the state from 0 to 1 and the double click left it there.
    EXPECT_EQ(LONGFROMMR(WinSendMsg(box, BM_QUERYCHECK, nullptr, nullptr)), 1u);
    // BM_SETCHECK returns the state before the change: 1 here, while the box goes to 0. The
    // BM_CLICK after it then toggles the box back to 1.
    EXPECT_EQ(LONGFROMMR(WinSendMsg(box, BM_SETCHECK, MPFROMSHORT(0), nullptr)), 1u);
    WinSendMsg(box, BM_CLICK, nullptr, nullptr);
    EXPECT_EQ(LONGFROMMR(WinSendMsg(box, BM_QUERYCHECK, nullptr, nullptr)), 1u);
}

TEST_F(ButtonTest, RadioButtonsCheckOneOfTheirGroupAndCountTheCheckedIndex) {
    // WS_GROUP starts a group that runs until the next window with that style. Each button is
    // created at the bottom of the z-order, so a, b and c form one group with the indexes 0, 1 and
    // 2, and the fourth button begins another.
    HWND a = Button(BS_AUTORADIOBUTTON | WS_GROUP, 10, 10, 10);
    HWND b = Button(BS_AUTORADIOBUTTON, 11, 10, 50);
    HWND c = Button(BS_AUTORADIOBUTTON, 12, 10, 90);
    HWND other = Button(BS_AUTORADIOBUTTON | WS_GROUP, 13, 150, 10);
    WinSendMsg(other, BM_SETCHECK, MPFROMSHORT(1), nullptr);
    // The checked button of the other group does not count here: -1 means that none of a, b and c
    // is checked.
    EXPECT_EQ(LONG(LONGFROMMR(WinSendMsg(a, BM_QUERYCHECKINDEX, nullptr, nullptr))), -1);
    WinSendMsg(c, BM_CLICK, nullptr, nullptr);
    EXPECT_EQ(LONGFROMMR(WinSendMsg(a, BM_QUERYCHECKINDEX, nullptr, nullptr)), 2u);
    // The button b starts at y 50 in the owner, so it covers y 150 to 179 on the screen and this
    // click lands on it. The index goes from 2 to 1, c loses its check, and the other group keeps
    // its own.
    ClickAt(120, 160);
    Run();
    EXPECT_EQ(LONGFROMMR(WinSendMsg(c, BM_QUERYCHECKINDEX, nullptr, nullptr)), 1u);
    EXPECT_EQ(LONGFROMMR(WinSendMsg(b, BM_QUERYCHECK, nullptr, nullptr)), 1u);
    EXPECT_EQ(LONGFROMMR(WinSendMsg(c, BM_QUERYCHECK, nullptr, nullptr)), 0u);
    EXPECT_EQ(LONGFROMMR(WinSendMsg(other, BM_QUERYCHECK, nullptr, nullptr)), 1u);
}

TEST_F(ButtonTest, HiliteAndControlDataThroughWindowParams) {
    HPOINTER icon = WinQuerySysPointer(HWND_DESKTOP, SPTR_APPICON, FALSE);
    // The fields are the size, the check state, the highlight state and the image. The button must
    // start out highlighted because of the 1 in third place.
    BTNCDATA data{sizeof(BTNCDATA), 0, 1, NULLHANDLE};
    HWND button = Button(BS_PUSHBUTTON | BS_ICON, 1, 10, 10, "", &data);
    EXPECT_EQ(LONGFROMMR(WinSendMsg(button, BM_QUERYHILITE, nullptr, nullptr)), TRUE);
    // Returns the previous highlight, which is still the one from the creation data.
    EXPECT_EQ(LONGFROMMR(WinSendMsg(button, BM_SETHILITE, MPFROMSHORT(FALSE), nullptr)), TRUE);
    BTNCDATA update{sizeof(BTNCDATA), 1, 0, icon};
    WNDPARAMS params{};
    params.fsStatus = WPM_CTLDATA;
    params.cbCtlData = sizeof update;
    params.pCtlData = &update;
    EXPECT_NE(WinSendMsg(button, WM_SETWINDOWPARAMS, MPFROMP(&params), nullptr), nullptr);
    EXPECT_EQ(LONGFROMMR(WinSendMsg(button, BM_QUERYCHECK, nullptr, nullptr)), 1u);
}

TEST_F(ButtonTest, PushButtonIsDrawnRaisedPressedAndWithItsDefaultFrame) {
    HWND plain = Button(BS_PUSHBUTTON, 1, 10, 10);
    Button(BS_PUSHBUTTON | BS_DEFAULT, 2, 100, 10);
    Run();
    // Coordinates are the owner's, with y counted upwards: the first button covers x 10 to 89 and
    // y 10 to 39. So (10, 39) is its top left pixel and (89, 10) its bottom right one.
    auto pixel = [&](LONG x, LONG y) { return testsupport::WindowPixel(owner, x, y); };
    auto sys = [](LONG clr) { return WinQuerySysColor(HWND_DESKTOP, clr, 0); };
    EXPECT_EQ(pixel(10, 39), sys(SYSCLR_BUTTONLIGHT));  // top-left edge of an 80 x 30 button at (10, 10)
    EXPECT_EQ(pixel(89, 10), sys(SYSCLR_BUTTONDARK));
    // The default frame takes the outermost pixel, which moves the raised edge in by one, from
    // (100, 39) to (101, 38).
    EXPECT_EQ(pixel(100, 39), sys(SYSCLR_BUTTONDEFAULT));
    EXPECT_EQ(pixel(101, 38), sys(SYSCLR_BUTTONLIGHT));
    WinSendMsg(plain, BM_SETHILITE, MPFROMSHORT(TRUE), nullptr);
    Run();
    // Pressed, the two edge colours change places.
    EXPECT_EQ(pixel(10, 39), sys(SYSCLR_BUTTONDARK));
    EXPECT_EQ(pixel(89, 10), sys(SYSCLR_BUTTONLIGHT));
}

// A subclass in the manner of a task button: it records what it is given before the button does.
PFNWP gButtonProc = nullptr;
// A window procedure has no parameter for the test's own data, so the log and the button's former
// procedure are kept in globals.
MessageLog* gSubclassLog = nullptr;
MRESULT Subclass(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    if (msg == WM_CHORD || msg == WM_CONTEXTMENU) gSubclassLog->Add(hwnd, msg, mp1, mp2);
    // Every message is passed on, recorded or not, so the button goes on working as one.
    return gButtonProc(hwnd, msg, mp1, mp2);
}

TEST_F(ButtonTest, ChordAndContextMenuReachTheButtonsSubclass) {
    HWND button = Button(BS_PUSHBUTTON | BS_NOPOINTERFOCUS | BS_ICON, 5);
    MessageLog subclassLog;
    // Set before the subclass is installed, because Subclass uses the pointer without testing it.
    gSubclassLog = &subclassLog;
    gButtonProc = WinSubclassWindow(button, Subclass);
    ClickAt(120, 120, 2);
    Run();
    sim::AdvanceClock(1000);
    // The two presses overlap, which is what makes them a chord. The expected list has a single
    // WM_CONTEXTMENU, from the earlier click, so letting go of button 2 here must not bring
    // another. That one's position is relative to the button: 120 - 110 = 10 both ways.
    sim::PressButton(1);
    sim::PressButton(2);
    sim::ReleaseButton(2);
    sim::ReleaseButton(1);
    Run();
    EXPECT_TRUE(ExpectSequence(subclassLog, {{WM_CONTEXTMENU, kMp1, MPFROM2SHORT(10, 10)}, {WM_CHORD}},
                               "button 2 click, then both buttons"));
}

}  // namespace
}  // namespace controlstest
