// Opening the Dravlen object: the view it makes, one bar per process, the popup menu with its Open
// submenu, a double click on the desktop, and help.
#include "DravlenFixture.h"
#include "platform/sim.h"
#include "platform/win_constants.h"
#include "platform/win_controls.h"
#include "platform/win_menus.h"
#include "platform/win_messages.h"
#include "platform/wps_desktop.h"
#include "wps/AgentWindow.h"
#include "wps/DravlenConstants.h"
#include "wps/ProcessWords.h"

namespace {

using DravlenObjectTest = DravlenFixture;

std::string ClassOf(HWND hwnd) {
    char name[64] = {};
    WinQueryClassName(hwnd, sizeof name, name);
    return name;
}

// The first parameter packs the item's id with the buffer size, which limits what is copied to 64
// bytes with the terminator. The buffer starts zeroed, so the result is "" if nothing is written
// to it.
std::string ItemText(HWND menu, ULONG id) {
    char text[64] = {};
    WinSendMsg(menu, MM_QUERYITEMTEXT, MPFROM2SHORT(USHORT(id), sizeof text), MPFROMP(text));
    return text;
}

// TRUE makes the search include submenus, so an item below Open is found from the top menu's
// handle.
bool HasItem(HWND menu, ULONG id) {
    return WinSendMsg(menu, MM_ISITEMVALID, MPFROM2SHORT(USHORT(id), TRUE), nullptr) != nullptr;
}

TEST_F(DravlenObjectTest, OpeningMakesAnInvisibleViewWithTheAgentAndStartsTheBar) {
    const HWND frame = OpenAndWaitForBar();
    ASSERT_NE(frame, NULLHANDLE);
    EXPECT_FALSE(WinIsWindowVisible(frame));
    const HWND agent = WinWindowFromID(frame, FID_CLIENT);
    EXPECT_EQ(ClassOf(agent), "DravlenWPSAgent");
    EXPECT_EQ(hwndAgentGlobal.load(), agent);
    EXPECT_EQ(hwndBarGlobal.load(), StandInBars().window.load());
    EXPECT_TRUE(fBarRunning);
    EXPECT_TRUE(IsShownOpen());
    char title[32] = {};
    WinQueryWindowText(frame, sizeof title, title);
    EXPECT_STREQ(title, "Dravlen");
    EXPECT_EQ(LONGFROMMR(WinSendMsg(frame, WM_QUERYICON, nullptr, nullptr)), wpQueryIcon(object));
    EXPECT_EQ(wpclsQueryObjectFromFrame(somFindClass(somIdFromString("WPDesktop")), frame), object);
    EXPECT_TRUE(ShownBoxes().empty());
}

TEST_F(DravlenObjectTest, ASecondOpenIsRefusedWithoutABoxWhileTheBarRuns) {
    ASSERT_NE(OpenAndWaitForBar(), NULLHANDLE);
    // The explicit view and the default one are both refused. The count of bars built stays at 1,
    // which shows that the refusal comes before another bar is made.
    EXPECT_EQ(wpOpen(object, NULLHANDLE, OPEN_DRAVLEN, 0), NULLHANDLE);
    EXPECT_EQ(wpOpen(object, NULLHANDLE, OPEN_DEFAULT, 0), NULLHANDLE);
    EXPECT_EQ(StandInBars().built.load(), 1);
    EXPECT_TRUE(ShownBoxes().empty());
}

TEST_F(DravlenObjectTest, ShutdownItemClosesTheViewAndTheBar) {
    const HWND frame = OpenAndWaitForBar();
    // The checks follow without any wait, so the view and the bar must both be gone by the time
    // this call returns.
    EXPECT_TRUE(wpMenuItemSelected(object, NULLHANDLE, IDM_SHUTDOWN_DRAVLEN));
    EXPECT_FALSE(WinIsWindow(hab, frame));
    EXPECT_EQ(StandInBars().deleted.load(), 1);
    EXPECT_FALSE(fBarRunning);
    EXPECT_FALSE(IsShownOpen());
    // With nothing left to shut down, the same item is reported as not handled.
    EXPECT_FALSE(wpMenuItemSelected(object, NULLHANDLE, IDM_SHUTDOWN_DRAVLEN));
    EXPECT_TRUE(ShownBoxes().empty());
}

class DesktopTest : public DravlenFixture {
  protected:
    void SetUp() override {
        DravlenFixture::SetUp();
        // The desktop is started after the base fixture has made the object, since the icon's
        // position is asked for next; TearDown undoes the two in reverse order.
        desktop = platform::wps::StartObjectDesktop();
        ASSERT_TRUE(platform::wps::ObjectIconCenter(object, &icon));
    }
    void TearDown() override {
        platform::wps::StopObjectDesktop();
        DravlenFixture::TearDown();
    }
    HWND PopupMenu() {
        const HWND menu = platform::wps::ShowObjectPopupMenu(object, icon.x, icon.y);
        EXPECT_NE(menu, NULLHANDLE);
        return menu;
    }
    // The view the object has open, found from its use list.
    HWND OpenView() {
        // A use item is a general header with the data for its type directly behind it, so item +
        // 1 is the VIEWITEM. Passing null starts the search at the first item of that type.
        PUSEITEM item = wpFindUseItem(object, USAGE_OPENVIEW, nullptr);
        return item ? reinterpret_cast<PVIEWITEM>(item + 1)->handle : NULLHANDLE;
    }

    HWND desktop = NULLHANDLE;
    POINTL icon{};
};

TEST_F(DesktopTest, PopupMenuOffersDravlenUnderOpenAndShutdownOnlyWhileRunning) {
    HWND menu = PopupMenu();
    MENUITEM open{};
    // FALSE keeps the search to the popup menu's own level, where Open stands; the item it fills
    // in carries the handle of the submenu.
    ASSERT_TRUE(WinSendMsg(menu, MM_QUERYITEM, MPFROM2SHORT(USHORT(WPMENUID_OPEN), FALSE), MPFROMP(&open)));
    EXPECT_EQ(ItemText(open.hwndSubMenu, OPEN_DRAVLEN), "~Dravlen");
    EXPECT_FALSE(HasItem(menu, IDM_SHUTDOWN_DRAVLEN));

    ASSERT_NE(OpenAndWaitForBar(), NULLHANDLE);
    // The menu is requested again because the first one was made before the bar ran and lacks the
    // shutdown item.
    menu = PopupMenu();
    EXPECT_EQ(ItemText(menu, IDM_SHUTDOWN_DRAVLEN), "Sh~utdown dravlen");
    EXPECT_TRUE(HasItem(menu, OPEN_DRAVLEN));
}

TEST_F(DesktopTest, DravlenFromTheOpenSubmenuOpensAsADoubleClickDoes) {
    platform::sim::MovePointer(icon.x, icon.y);
    // Two clicks at the icon's centre with nothing run between them count as a double click.
    // RunUntilIdle then lets the desktop act on them before the count of bars is read.
    platform::sim::Click(1);
    platform::sim::Click(1);
    platform::sim::RunUntilIdle();
    ASSERT_EQ(StandInBars().built.load(), 1);
    // Blocks while the flag is still false, so the view is examined and closed only once the bar
    // thread is dispatching messages.
    StandInBars().inMessageLoop.wait(false);
    const HWND byDoubleClick = OpenView();
    ASSERT_NE(byDoubleClick, NULLHANDLE);
    EXPECT_EQ(ClassOf(WinWindowFromID(byDoubleClick, FID_CLIENT)), "DravlenWPSAgent");
    // The first view must be closed, as a second open is refused while the bar runs. Resetting the
    // counters matters too: a flag left true would end the next wait at once, and the final count
    // would be 2 instead of 1.
    wpClose(object);
    ResetStandInBars();

    // The popup menu's choice reaches its owner, the desktop, as the menu sends it.
    PopupMenu();
    WinSendMsg(desktop, WM_COMMAND, MPFROMSHORT(USHORT(OPEN_DRAVLEN)), MPFROM2SHORT(CMDSRC_MENU, FALSE));
    StandInBars().inMessageLoop.wait(false);
    const HWND byMenu = OpenView();
    ASSERT_NE(byMenu, NULLHANDLE);
    EXPECT_EQ(ClassOf(WinWindowFromID(byMenu, FID_CLIENT)), "DravlenWPSAgent");
    EXPECT_EQ(StandInBars().built.load(), 1);
    EXPECT_TRUE(ShownBoxes().empty());
}

TEST_F(DravlenObjectTest, HelpRequestsShowThePanelOrTheError) {
    const HWND frame = OpenAndWaitForBar();
    const HWND agent = WinWindowFromID(frame, FID_CLIENT);
    WinSendMsg(agent, BM_HELP, MPFROMLONG(150), nullptr);
    EXPECT_EQ(platform::wps::HelpWindowPanel(), 150u);
    char title[32] = {};
    WinQueryWindowText(platform::wps::HelpWindow(), sizeof title, title);
    EXPECT_STREQ(title, "Ignore");
    EXPECT_TRUE(ShownBoxes().empty());

    // No panel has the number 999, so the request ends in an error box. The help window from the
    // first request is still there and is destroyed at the end.
    WinSendMsg(agent, BM_HELP, MPFROMLONG(999), nullptr);
    EXPECT_EQ(ShownBoxes(), std::vector<std::string>{"Dravlen|Error 1706 in wpDisplayHelp."});
    WinDestroyWindow(platform::wps::HelpWindow());
}

TEST_F(DravlenObjectTest, TheShippedHelpLibraryHasEveryPanel) {
    // Neighbouring numbers in the list differ, so the panel left by one round cannot pass for the
    // panel of the next.
    for (ULONG panel : {256, 150, 250, 350, 400, 500, 600, 800}) {
        SCOPED_TRACE(panel);
        EXPECT_TRUE(wpDisplayHelp(object, panel, kHelpLibrary));
        EXPECT_EQ(platform::wps::HelpWindowPanel(), panel);
    }
    WinDestroyWindow(platform::wps::HelpWindow());
}

}  // namespace
