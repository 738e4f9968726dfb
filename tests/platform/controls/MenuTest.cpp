// Menus: loading, popup menus that return at once, keyboard, pointer and mnemonic choices, WM_MENUEND before
// the command, disabled items, MM_ENDMENUMODE, item attributes.
#include "ControlsTest.h"
#include "platform/gpi_errors.h"

namespace controlstest {
namespace {

class MenuTest : public ControlsTest {
  protected:
    // The owner must exist before the menu is loaded for it. Menu 100 comes from the test
    // program's resource table. Activation, focus and mouse messages are ignored, so the expected
    // sequences hold only what the menu itself sends.
    void SetUp() override {
        ControlsTest::SetUp();
        owner = CreateRecorder(HWND_DESKTOP, 1, 0, 0, 50, 50);
        menu = WinLoadMenu(owner, NULLHANDLE, 100);
        ASSERT_NE(menu, NULLHANDLE);
        log.Ignore({WM_ACTIVATE, WM_SETFOCUS, WM_MOUSEMOVE, WM_BUTTON1DOWN, WM_BUTTON1UP});
        Run();
    }
    // Places the menu so that item 1000 lies at (400, 400), with that item selected. A failed
    // assertion here leaves only this helper, not the test that called it.
    void Popup(ULONG fs = PU_POSITIONONITEM | PU_HCONSTRAIN | PU_VCONSTRAIN | PU_MOUSEBUTTON1 |
                          PU_MOUSEBUTTON2 | PU_KEYBOARD) {
        ASSERT_TRUE(WinPopupMenu(HWND_DESKTOP, owner, menu, 400, 400, 1000, fs));
    }
    std::vector<LoggedMessage> OwnerMessages() { return Of(Run(), owner); }

    HWND owner = NULLHANDLE;
    HWND menu = NULLHANDLE;
};

// What the owner of a popup menu gets when item `id` is chosen: the menu ends, then the command comes
// through the queue.
std::vector<Expected> MenuChoice(USHORT id) {
    return {{WM_MENUEND}, {WM_COMMAND, kPosted | kMp1, MPFROMSHORT(id)}};
}

TEST_F(MenuTest, ClassNameReadsHashFourAndMissingMenuIsAnError) {
    char name[4] = {};
    EXPECT_EQ(WinQueryClassName(menu, sizeof name, name), 2);
    EXPECT_STREQ(name, "#4");
    // The separator counts as an item, but the two entries of the submenu do not.
    EXPECT_EQ(LONGFROMMR(WinSendMsg(menu, MM_QUERYITEMCOUNT, nullptr, nullptr)), 5u);
    EXPECT_EQ(WinLoadMenu(owner, NULLHANDLE, 999), NULLHANDLE);
    EXPECT_EQ(LastError(), PMERR_RESOURCE_NOT_FOUND);
}

TEST_F(MenuTest, ItemTextIsCutToTheBuffer) {
    char buffer[5] = {'#', '#', '#', '#', '#'};
    // The length of 4 includes the terminating zero, so three characters of "Ma~ximize" fit, the
    // mnemonic mark among them. The fifth byte must keep its '#', which shows that nothing is
    // written past the given length.
    EXPECT_EQ(LONGFROMMR(WinSendMsg(menu, MM_QUERYITEMTEXT, MPFROM2SHORT(1002, 4), buffer)), 3u);
    EXPECT_STREQ(buffer, "Ma~");
    EXPECT_EQ(buffer[4], '#');
    EXPECT_EQ(LONGFROMMR(WinSendMsg(menu, MM_QUERYITEMTEXT, MPFROM2SHORT(4242, 4), buffer)), 0u);
}

TEST_F(MenuTest, PopupReturnsAtOnceAndKeyboardChoiceEndsWithMenuEndThenCommand) {
    Popup();
    EXPECT_TRUE(WinIsWindowVisible(menu));
    EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), menu);
    EXPECT_EQ(LONGFROMMR(WinSendMsg(menu, MM_QUERYSELITEMID, nullptr, nullptr)), 1000u);
    // The selection starts on 1000, the first item, so going up wraps round to 1009. The FALSE in
    // the command's mp2 says that the choice was not made with the pointer.
    Key(VK_UP);
    Key(VK_NEWLINE, '\r');
    EXPECT_TRUE(ExpectSequence(
        OwnerMessages(),
        {{WM_MENUEND, kMp1 | kMp2, MPFROMSHORT(100), MPFROMHWND(menu)},
         {WM_COMMAND, kPosted | kMp1 | kMp2, MPFROMSHORT(1009), MPFROM2SHORT(CMDSRC_MENU, FALSE)}},
        "up from the first item to the last, Enter"));
    EXPECT_FALSE(WinIsWindowVisible(menu));
}

TEST_F(MenuTest, DisabledItemCannotBeChosenAndAttributesFollowTheMask) {
    // The last parameter is a mask, and the answer holds only the attributes it names.
    EXPECT_EQ(
        LONGFROMMR(WinSendMsg(menu, MM_QUERYITEMATTR, MPFROM2SHORT(1004, TRUE), MPFROMSHORT(MIA_DISABLED))),
        MIA_DISABLED);
    EXPECT_FALSE(LONGFROMMR(WinSendMsg(menu, MM_ISITEMVALID, MPFROM2SHORT(1004, TRUE), nullptr)));
    Popup();
    Type('s');
    EXPECT_TRUE(ExpectSequence(OwnerMessages(), {}, "mnemonic of a disabled item"));
    EXPECT_TRUE(WinIsWindowVisible(menu));
    // The lower half of mp2 is the mask and the upper half the new value, so this clears
    // MIA_DISABLED and touches nothing else. The menu is still up, and the next key must already
    // see the change.
    WinSendMsg(menu, MM_SETITEMATTR, MPFROM2SHORT(1004, TRUE), MPFROM2SHORT(MIA_DISABLED, 0));
    Type('S');
    EXPECT_TRUE(ExpectSequence(OwnerMessages(), MenuChoice(1004), "mnemonic of the enabled item"));
}

TEST_F(MenuTest, SubmenuItemsAreFoundAndChosenThroughTheSubmenu) {
    // Item 1002 sits in the submenu of 1010, so it is found only when mp1 asks for submenus to be
    // searched.
    EXPECT_TRUE(LONGFROMMR(WinSendMsg(menu, MM_ISITEMVALID, MPFROM2SHORT(1002, TRUE), nullptr)));
    EXPECT_FALSE(LONGFROMMR(WinSendMsg(menu, MM_ISITEMVALID, MPFROM2SHORT(1002, FALSE), nullptr)));
    Popup();
    // Opening the submenu moves the focus to it, so the 'x' typed later is matched against its
    // items. The queue must run before the focus is read.
    Type('w');
    Run();
    HWND submenu = WinQueryFocus(HWND_DESKTOP);
    EXPECT_NE(submenu, menu);
    EXPECT_TRUE(WinIsWindowVisible(submenu));
    Type('x');
    EXPECT_TRUE(ExpectSequence(OwnerMessages(), MenuChoice(1002), "Window, then Maximize"));
}

TEST_F(MenuTest, PointerReleaseOnAnItemChoosesItAndAClickOutsideChoosesNothing) {
    Popup();
    SWP swp{};
    WinQueryWindowPos(menu, &swp);
    // Window positions count from the lower left, so 5 pixels above the menu's lower edge is the
    // last item, 1009. TRUE in the command's mp2 marks a choice by pointer.
    ClickAt(swp.x + 10, swp.y + 5);
    EXPECT_TRUE(ExpectSequence(
        OwnerMessages(),
        {{WM_MENUEND},
         {WM_COMMAND, kPosted | kMp1 | kMp2, MPFROMSHORT(1009), MPFROM2SHORT(CMDSRC_MENU, TRUE)}},
        "release on the bottom item"));
    Popup();
    ClickAt(5, 700);
    EXPECT_TRUE(ExpectSequence(OwnerMessages(), {{WM_MENUEND}}, "click beside the menu"));
}

TEST_F(MenuTest, EndMenuModeAndEscapeEndWithoutCommand) {
    Popup();
    // The owner still gets WM_MENUEND, but no command, and the same menu can be popped up again
    // afterwards.
    WinSendMsg(menu, MM_ENDMENUMODE, MPFROMSHORT(TRUE), nullptr);
    EXPECT_TRUE(
        ExpectSequence(OwnerMessages(), {{WM_MENUEND, kMp2, nullptr, MPFROMHWND(menu)}}, "MM_ENDMENUMODE"));
    EXPECT_FALSE(WinIsWindowVisible(menu));
    Popup();
    Key(VK_ESC);
    EXPECT_TRUE(ExpectSequence(OwnerMessages(), {{WM_MENUEND}}, "Esc"));
}

}  // namespace
}  // namespace controlstest
