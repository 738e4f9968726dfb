// What a person sees of the object desktop: objects drawn on the desktop's window, a double click that
// opens the default view, the popup menu with items a class inserts, and help panels in the help window.
#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "SurfacePixels.h"
#include "platform/resources.h"
#include "platform/sim.h"
#include "platform/sim_msgbox.h"
#include "platform/win.h"
#include "platform/win_frame.h"
#include "platform/win_menus.h"
#include "platform/win_system.h"
#include "platform/wps_desktop.h"

namespace {

// Plays a user at the object desktop: it moves the simulated pointer, clicks, lets the queue run
// dry and then checks pixels, window texts or the views that were opened. The object under test
// belongs to a small class whose wpOpen only notes the requested view in `opened`, which each test
// starts with empty. The fixture needs a queue before the desktop starts, and it stops the desktop
// before deleting the object. The help tests add a temporary help file on top of this and close
// the help window before the rest is taken down.
constexpr ULONG kMenuId = 500;
// Red, green and blue from the high to the low byte, the form in which it is compared with
// WindowPixel.
constexpr LONG kLinkBlue = 0x0000FF;
// The popup test recognises these items by id, so 501 must stay first and 502 second.
constexpr MENUITEMTEMPLATE kItems[] = {{.pszText = "~Alpha", .id = 501, .afStyle = MIS_TEXT},
                                       {.pszText = "~Beta", .id = 502, .afStyle = MIS_TEXT}};
constexpr MENURESOURCE kMenus[] = {{kMenuId, kItems}};

}  // namespace

// A const at namespace scope is local to its file unless declared extern, so the table stands
// outside the unnamed namespace with C linkage and can be found by its name.
extern "C" const ResourceTable ProgramResources = {
    .magic = RESOURCE_TABLE_MAGIC, .version = RESOURCE_TABLE_VERSION, .menus = kMenus};

namespace {

std::vector<ULONG> opened;

// Does not call the parent method, so no view is opened and the recorded value is the one the
// desktop passed in.
HWND Viewer_wpOpen(WPObject*, HWND, ULONG ulView, ULONG) {
    opened.push_back(ulView);
    return NULLHANDLE;
}

// The class is built at the first call and kept for the whole run, since a class name can be built
// only once.
SOMClass* ViewerClass() {
    static SOMClass* cls = [] {
        const SOMOVERRIDE methods[] = {{"wpOpen", PFN(&Viewer_wpOpen)}};
        const SOMCLASSINFO info{
            "WPViewer", somFindClass(somIdFromString("WPAbstract")), nullptr, 1, 0, 0, methods, 1};
        return somBuildClass(&info);
    }();
    return cls;
}

std::string ItemText(HWND menu, ULONG id) {
    // Zeroed so that the result is an empty string if the menu copies nothing.
    char text[64] = {};
    WinSendMsg(menu, MM_QUERYITEMTEXT, MPFROM2SHORT(USHORT(id), sizeof text), MPFROMP(text));
    return text;
}

class DesktopTest : public ::testing::Test {
  protected:
    void SetUp() override {
        hab = WinInitialize(0);
        hmq = WinCreateMsgQueue(hab, 0);
        platform::sim::EchoMessageBoxes(false);
        opened.clear();
        object = wpclsNew(ViewerClass(), "Viewer");
        desktop = platform::wps::StartObjectDesktop();
        // The place of the icon is asked for only after the desktop has started. If this fails,
        // the test body is skipped but TearDown still runs.
        ASSERT_TRUE(platform::wps::ObjectIconCenter(object, &icon));
    }
    void TearDown() override {
        platform::wps::StopObjectDesktop();
        wpDelete(object);
        WinDestroyMsgQueue(hmq);
        WinTerminate(hab);
    }
    HAB hab = NULLHANDLE;
    HMQ hmq = NULLHANDLE;
    WPObject* object = nullptr;
    HWND desktop = NULLHANDLE;
    POINTL icon{};
};

TEST_F(DesktopTest, TheDesktopWindowCoversTheScreenBeneathAndShowsTheTitle) {
    RECTL rect{};
    WinQueryWindowRect(desktop, &rect);
    EXPECT_EQ(rect.xRight, WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN));
    EXPECT_EQ(rect.yTop, WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN));
    platform::sim::RunUntilIdle();
    // The sample lies 60 pixels beside the icon's centre, outside the 40 pixels on either side
    // that are searched for the title.
    const LONG background = testsupport::WindowPixel(desktop, icon.x + 60, icon.y);
    int titlePixels = 0;
    // Window coordinates grow upwards, so the title under the icon has smaller y values: a strip
    // 80 wide and 24 high, starting 40 below the centre.
    for (LONG y = icon.y - 40; y < icon.y - 16; ++y)
        for (LONG x = icon.x - 40; x < icon.x + 40; ++x)
            titlePixels += testsupport::WindowPixel(desktop, x, y) != background;
    EXPECT_GT(titlePixels, 10) << "the title under the icon";
}

TEST_F(DesktopTest, DoubleClickOnTheIconOpensTheDefaultView) {
    platform::sim::MovePointer(icon.x, icon.y);
    platform::sim::Click(1);
    platform::sim::Click(1);
    platform::sim::RunUntilIdle();
    // Two clicks must lead to one opening, not two.
    EXPECT_EQ(opened, std::vector<ULONG>{OPEN_DEFAULT});
    // Far enough to the right to miss the icon. `opened` still holds the entry from before, hence
    // the expected size of 1.
    platform::sim::MovePointer(icon.x + 300, icon.y);
    platform::sim::Click(1);
    platform::sim::Click(1);
    platform::sim::RunUntilIdle();
    EXPECT_EQ(opened.size(), 1u) << "a double click beside the icon opens nothing";
}

TEST_F(DesktopTest, PopupMenuHasOpenAndHelpAndTakesInsertedItems) {
    const HWND menu = platform::wps::ShowObjectPopupMenu(object, icon.x, icon.y);
    ASSERT_NE(menu, NULLHANDLE);
    EXPECT_EQ(ItemText(menu, WPMENUID_OPEN), "~Open");
    EXPECT_EQ(ItemText(menu, WPMENUID_HELP), "~Help");
    // The last argument names the submenu that takes the items, here the one under Open; further
    // down, 0 puts them into the popup menu itself.
    EXPECT_TRUE(wpInsertPopupMenuItems(object, menu, 0, NULLHANDLE, kMenuId, WPMENUID_OPEN));
    // The submenu has its own window, whose handle is found in the item's hwndSubMenu.
    MENUITEM open{};
    WinSendMsg(menu, MM_QUERYITEM, MPFROM2SHORT(USHORT(WPMENUID_OPEN), FALSE), MPFROMP(&open));
    EXPECT_EQ(SHORT1FROMMR(WinSendMsg(open.hwndSubMenu, MM_ITEMIDFROMPOSITION, MPFROMSHORT(0), nullptr)),
              501);
    EXPECT_EQ(SHORT1FROMMR(WinSendMsg(open.hwndSubMenu, MM_ITEMIDFROMPOSITION, MPFROMSHORT(1), nullptr)),
              502);
    // Inserting the same menu again at position 0 of the top level puts 501 ahead of the existing
    // items.
    EXPECT_TRUE(wpInsertPopupMenuItems(object, menu, 0, NULLHANDLE, kMenuId, 0));
    EXPECT_EQ(SHORT1FROMMR(WinSendMsg(menu, MM_ITEMIDFROMPOSITION, MPFROMSHORT(0), nullptr)), 501);

    // No menu 999 is in the resource table. In the last call the menu exists, but 77 is not a
    // submenu that could take its items.
    EXPECT_FALSE(wpInsertPopupMenuItems(object, menu, 0, NULLHANDLE, 999, 0));
    EXPECT_EQ(wpQueryError(object), WPERR_MENU_NOT_FOUND);
    EXPECT_FALSE(wpInsertPopupMenuItems(object, menu, 0, NULLHANDLE, kMenuId, 77));
}

class HelpTest : public DesktopTest {
  protected:
    void SetUp() override {
        DesktopTest::SetUp();
        // The stream is a temporary, so the file is written and closed at the end of this
        // statement, before a test reads it. Panel 30 is left out on purpose for the test of a
        // missing panel.
        std::ofstream(path) << "# comment\n:panel 10 First\nline one\nline two\n\n:panel 20 Second\ntext\n"
                            << ":panel 40 Links\n:link Viewer\nplain text\n";
    }
    void TearDown() override {
        // The window may not exist, as after the close test, so it is checked first.
        if (platform::wps::HelpWindow()) WinDestroyWindow(platform::wps::HelpWindow());
        std::remove(path.c_str());
        DesktopTest::TearDown();
    }
    std::string Title() {
        char title[32] = {};
        WinQueryWindowText(platform::wps::HelpWindow(), sizeof title, title);
        return title;
    }
    // The process id keeps test processes that run at the same time from sharing a file.
    std::string path = ::testing::TempDir() + "wps_help_" + std::to_string(::getpid()) + ".hlp";
};

TEST_F(HelpTest, PanelsShowInOneHelpWindow) {
    ASSERT_TRUE(wpDisplayHelp(object, 10, path.c_str()));
    const HWND window = platform::wps::HelpWindow();
    EXPECT_TRUE(WinIsWindowVisible(window));
    EXPECT_EQ(Title(), "First");
    EXPECT_EQ(platform::wps::HelpWindowPanel(), 10u);
    ASSERT_TRUE(wpDisplayHelp(object, 20, path.c_str()));
    // The second panel replaces the first in the same window, so the handle is unchanged and only
    // the title differs.
    EXPECT_EQ(platform::wps::HelpWindow(), window);
    EXPECT_EQ(Title(), "Second");
}

TEST_F(HelpTest, LinkOpensTheObjectOfItsTitle) {
    ASSERT_TRUE(wpDisplayHelp(object, 40, path.c_str()));
    ASSERT_TRUE(platform::sim::RunUntilIdle());
    const HWND frame = platform::wps::HelpWindow();
    SWP frameAt{};
    WinQueryWindowPos(frame, &frameAt);
    RECTL client{};
    WinQueryWindowRect(WinWindowFromID(frame, FID_CLIENT), &client);
    // The point lies in the first line of the panel, 12 pixels from the left and 14 below the top
    // edge of the client area.
    POINTL link{12, client.yTop - 14};
    // The pointer needs desktop coordinates, while WindowPixel takes them relative to the frame;
    // the loop below therefore subtracts the frame's position again.
    WinMapWindowPoints(WinWindowFromID(frame, FID_CLIENT), HWND_DESKTOP, &link, 1);
    int linkPixels = 0;
    for (LONG x = link.x - 4; x < link.x + 30; ++x)
        for (LONG y = link.y - 10; y < link.y + 6; ++y)
            linkPixels += testsupport::WindowPixel(frame, x - frameAt.x, y - frameAt.y) == kLinkBlue;
    EXPECT_GT(linkPixels, 10) << "the link is drawn and underlined in blue";

    const LONG lineBelow = 18;
    // The plain line is clicked first, while `opened` is still empty, so that the single entry at
    // the end can only come from the link.
    platform::sim::MovePointer(link.x, link.y - lineBelow);
    platform::sim::Click(1);
    ASSERT_TRUE(platform::sim::RunUntilIdle());
    EXPECT_TRUE(opened.empty()) << "plain text is no link";
    platform::sim::MovePointer(link.x, link.y);
    platform::sim::Click(1);
    ASSERT_TRUE(platform::sim::RunUntilIdle());
    // The link leads to the fixture's object because its title is "Viewer"; one click is enough
    // here, unlike on the desktop.
    EXPECT_EQ(opened, std::vector<ULONG>{OPEN_DEFAULT});
}

TEST_F(HelpTest, ClosingTheHelpWindowLeavesItsThreadRunning) {
    ASSERT_TRUE(wpDisplayHelp(object, 10, path.c_str()));
    WinSendMsg(platform::wps::HelpWindow(), WM_CLOSE, MPVOID, MPVOID);
    EXPECT_EQ(platform::wps::HelpWindow(), NULLHANDLE);
    QMSG qmsg{};
    // The filter lets only WM_QUIT through. Such a message would end this thread's message loop,
    // so closing the help window must not post one.
    EXPECT_FALSE(WinPeekMsg(hab, &qmsg, NULLHANDLE, WM_QUIT, WM_QUIT, PM_REMOVE)) << "no WM_QUIT posted";
}

TEST_F(HelpTest, MissingPanelOrLibraryFails) {
    EXPECT_FALSE(wpDisplayHelp(object, 30, path.c_str()));
    EXPECT_EQ(wpQueryError(object), WPERR_HELP_NOT_FOUND);
    EXPECT_FALSE(wpDisplayHelp(object, 10, "nosuch.hlp"));
    // Neither failed call may leave a help window behind.
    EXPECT_EQ(platform::wps::HelpWindow(), NULLHANDLE);
}

}  // namespace
