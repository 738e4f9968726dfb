// The Ignore page: its two lists with item handles, the arrows' moves and enabling, the refill the bar asks
// for when a program starts or ends, and what Apply does to the ignore list and the Window List.
#include <string>
#include <utility>
#include <vector>

#include "PageTest.h"
#include "TextPicture.h"
#include "bar/BarMessages.h"
#include "platform/sim.h"
#include "platform/win_controls.h"
#include "platform/win_listbox.h"
#include "settings/IgnorePage.h"
#include "tasks/IgnoreList.h"

namespace pagestest {
namespace {

using Items = std::vector<std::pair<std::string, HSWITCH>>;

class IgnorePageTest : public PageTest {
  protected:
    IgnorePage& OpenPage() {
        IgnorePage& page = MakePage<IgnorePage>();
        ignoreList = Control(page, IDC_IGNORE_LIST);
        windowList = Control(page, IDC_WINDOW_LIST);
        toWindowList = Control(page, IDC_TO_WINDOW_LIST);
        toIgnoreList = Control(page, IDC_TO_IGNORE_LIST);
        return page;
    }

    Items ItemsOf(HWND list) {
        Items items;
        const SHORT count = SHORT(Send(list, LM_QUERYITEMCOUNT));
        for (SHORT i = 0; i < count; ++i) {
            char text[64] = "";
            Send(list, LM_QUERYITEMTEXT, MPFROM2SHORT(USHORT(i), sizeof text), text);
            items.emplace_back(text, HSWITCH(Send(list, LM_QUERYITEMHANDLE, MPFROMSHORT(USHORT(i)))));
        }
        return items;
    }

    // Selects (or deselects) the item with `text` as a click on it would.
    void Select(HWND list, const std::string& text, bool on = true) {
        const Items items = ItemsOf(list);
        for (size_t i = 0; i < items.size(); ++i) {
            if (items[i].first == text) Send(list, LM_SELECTITEM, MPFROMSHORT(USHORT(i)), MPFROMLONG(on));
        }
    }

    void Press(HWND button) {
        Send(button, BM_CLICK, MPFROMLONG(TRUE));
        Settle();
    }

    // A click of button 1 at (x, y) of the window; a negative y counts down from its top.
    void ClickAt(HWND hwnd, LONG x, LONG y) {
        RECTL rc{};
        WinQueryWindowRect(hwnd, &rc);
        POINTL pt{x, y < 0 ? rc.yTop + y : y};
        WinMapWindowPoints(hwnd, HWND_DESKTOP, &pt, 1);
        platform::sim::AdvanceClock(1000);
        platform::sim::MovePointer(pt.x, pt.y);
        platform::sim::Click(1);
        Settle();
    }

    SWCNTRL Entry(HSWITCH hswitch) {
        SWCNTRL entry{};
        WinQuerySwitchEntry(hswitch, &entry);
        return entry;
    }

    HWND ignoreList = NULLHANDLE, windowList = NULLHANDLE, toWindowList = NULLHANDLE,
         toIgnoreList = NULLHANDLE;
};

TEST_F(IgnorePageTest, OpensWithIgnoredTitlesLeftRunningProgramsSortedRightAndBothArrowsOff) {
    const HSWITCH zeta = AddProgram("Zeta"), alpha = AddProgram("Alpha"), mid = AddProgram("Mid");
    const HSWITCH editor = AddProgram("Editor");
    MakeBar();
    bar->Ignored()->IgnoreSwitchEntry(editor);
    IgnorePage& page = OpenPage();

    EXPECT_EQ(ItemsOf(ignoreList), (Items{{"Editor", 0}}));
    EXPECT_EQ(ItemsOf(windowList), (Items{{"Alpha", alpha}, {"Mid", mid}, {"Zeta", zeta}}));
    EXPECT_FALSE(WinIsWindowEnabled(toWindowList));
    EXPECT_FALSE(WinIsWindowEnabled(toIgnoreList));
    EXPECT_TRUE(WinQueryWindowULong(toWindowList, QWL_STYLE) & BS_ICON);
    EXPECT_TRUE(WinQueryWindowULong(toIgnoreList, QWL_STYLE) & BS_ICON);
    EXPECT_EQ(bar->pIgnorePage, &page);

    DeletePage(page);
    EXPECT_EQ(bar->pIgnorePage, nullptr);
}

TEST_F(IgnorePageTest, EachArrowIsEnabledExactlyWhileItsListHasASelection) {
    AddProgram("Alpha");
    const HSWITCH editor = AddProgram("Editor");
    MakeBar();
    bar->Ignored()->IgnoreSwitchEntry(editor);
    OpenPage();
    struct Case {
        HWND* list;
        const char* item;
        HWND* arrow;
        HWND* otherArrow;
    };
    for (const Case& c : {Case{&ignoreList, "Editor", &toWindowList, &toIgnoreList},
                          Case{&windowList, "Alpha", &toIgnoreList, &toWindowList}}) {
        SCOPED_TRACE(c.item);
        Select(*c.list, c.item);
        EXPECT_TRUE(WinIsWindowEnabled(*c.arrow));
        EXPECT_FALSE(WinIsWindowEnabled(*c.otherArrow));
        Select(*c.list, c.item, false);
        EXPECT_FALSE(WinIsWindowEnabled(*c.arrow));
    }
}

// "Alpha" comes first in the list that has the focus, so that the cursor's frame is drawn around it.
TEST_F(IgnorePageTest, BothListsShowTitlesOfEveryScriptAsTheTextIsDrawn) {
    MakeBar();
    for (const char* title : {"Alpha", testsupport::kShortWorldTitle, testsupport::kShortArabicTitle}) {
        bar->Ignored()->IgnoreSwitchEntry(AddProgram(title));
    }
    AddProgram(testsupport::kShortWorldTitle);
    AddProgram(testsupport::kShortArabicTitle);
    OpenPage();
    for (HWND list : {ignoreList, windowList}) {
        SCOPED_TRACE(list == ignoreList ? "ignore list" : "window list");
        testsupport::ExpectWindowShowsText(list, testsupport::kShortWorldTitle,
                                           testsupport::kWorldTitleProbes);
        testsupport::ExpectWindowShowsText(list, testsupport::kShortArabicTitle, {});
    }
}

// The pointer reaches the lists and the arrows through the group boxes around them.
TEST_F(IgnorePageTest, ClicksSelectAnItemAndPressTheArrow) {
    const HSWITCH alpha = AddProgram("Alpha");
    MakeBar();
    OpenPage();
    ClickAt(windowList, 6, -6);
    EXPECT_TRUE(WinIsWindowEnabled(toIgnoreList));
    ClickAt(toIgnoreList, 4, 4);
    EXPECT_EQ(ItemsOf(ignoreList), (Items{{"Alpha", alpha}}));
}

TEST_F(IgnorePageTest, MovingThreeProgramsLeftKeepsTheirHandlesAndApplyIgnoresThem) {
    const HSWITCH c = AddProgram("Gamma"), a = AddProgram("Alpha"), b = AddProgram("Beta");
    const HSWITCH d = AddProgram("Delta");
    MakeBar();
    IgnorePage& page = OpenPage();
    for (const char* title : {"Gamma", "Alpha", "Beta"}) Select(windowList, title);
    ASSERT_TRUE(WinIsWindowEnabled(toIgnoreList));
    Press(toIgnoreList);

    EXPECT_EQ(ItemsOf(ignoreList), (Items{{"Alpha", a}, {"Beta", b}, {"Gamma", c}}));
    EXPECT_EQ(ItemsOf(windowList), (Items{{"Delta", d}}));
    EXPECT_FALSE(WinIsWindowEnabled(toIgnoreList));
    EXPECT_EQ(bar->Ignored()->TitleCount(), 0) << "nothing changes before Apply";

    ApplyPage(page);
    for (HSWITCH h : {a, b, c}) EXPECT_TRUE(bar->Ignored()->Contains(h));
    EXPECT_FALSE(bar->Ignored()->Contains(d));
    EXPECT_EQ(bar->Ignored()->TitleCount(), 3);
}

TEST_F(IgnorePageTest, MovingAnIgnoredTitleBackRemovesItAndTheProgramIsVisibleAndJumpableAgain) {
    const HSWITCH editor = AddProgram("Editor");
    MakeBar();
    bar->Ignored()->SetFlags(TRUE, TRUE);
    bar->Ignored()->IgnoreSwitchEntry(editor);
    ASSERT_EQ(Entry(editor).uchVisibility, SWL_INVISIBLE);
    IgnorePage& page = OpenPage();
    Select(ignoreList, "Editor");
    Press(toWindowList);
    EXPECT_EQ(ItemsOf(windowList), (Items{{"Editor", 0}}));

    ApplyPage(page);
    EXPECT_EQ(bar->Ignored()->TitleCount(), 0);
    EXPECT_FALSE(bar->Ignored()->Contains(editor));
    EXPECT_EQ(Entry(editor).uchVisibility, SWL_VISIBLE);
    EXPECT_EQ(Entry(editor).fbJump, SWL_JUMPABLE);
}

TEST_F(IgnorePageTest, MovesAcrossAndBackChangeNothing) {
    const HSWITCH alpha = AddProgram("Alpha");
    const HSWITCH editor = AddProgram("Editor");
    MakeBar();
    bar->Ignored()->IgnoreSwitchEntry(editor);
    IgnorePage& page = OpenPage();
    Select(windowList, "Alpha");
    Press(toIgnoreList);
    Select(ignoreList, "Editor");
    Press(toWindowList);
    Select(ignoreList, "Alpha");
    Press(toWindowList);
    Select(windowList, "Editor");
    Press(toIgnoreList);

    ApplyPage(page);
    EXPECT_EQ(bar->Ignored()->TitleCount(), 1);
    EXPECT_STREQ(bar->Ignored()->Title(0), "Editor");
    EXPECT_TRUE(bar->Ignored()->Contains(editor));
    EXPECT_FALSE(bar->Ignored()->Contains(alpha));
}

// The bar tells the page of each program that starts or ends; the page fills both lists anew, which drops
// the selections and the moves not applied yet and turns both arrows off.
TEST_F(IgnorePageTest, AProgramStartingOrEndingRefillsBothLists) {
    const HSWITCH alpha = AddProgram("Alpha");
    const HSWITCH beta = AddProgram("Beta");
    MakeBar();
    OpenPage();
    Select(windowList, "Alpha");
    Press(toIgnoreList);
    Select(windowList, "Beta");
    ASSERT_TRUE(WinIsWindowEnabled(toIgnoreList));

    const HSWITCH started = AddProgram("Charlie");
    PostToBar(BM_SWITCH_ADDED, started);
    EXPECT_EQ(ItemsOf(ignoreList), Items{});
    EXPECT_EQ(ItemsOf(windowList), (Items{{"Alpha", alpha}, {"Beta", beta}, {"Charlie", started}}));
    EXPECT_EQ(SHORT(Send(windowList, LM_QUERYSELECTION, MPFROMSHORT(USHORT(LIT_FIRST)))), LIT_NONE);
    EXPECT_FALSE(WinIsWindowEnabled(toIgnoreList));
    EXPECT_FALSE(WinIsWindowEnabled(toWindowList));

    Select(ignoreList, "Alpha");
    Select(windowList, "Alpha");
    RemoveProgram(beta);
    PostToBar(BM_SWITCH_REMOVED, beta);
    EXPECT_EQ(ItemsOf(windowList), (Items{{"Alpha", alpha}, {"Charlie", started}}));
    EXPECT_FALSE(WinIsWindowEnabled(toIgnoreList));
}

TEST_F(IgnorePageTest, UncheckingInvisibleMakesTheIgnoredProgramsVisibleInTheWindowList) {
    const HSWITCH editor = AddProgram("Editor");
    MakeBar();
    bar->Ignored()->SetFlags(TRUE, FALSE);
    bar->Ignored()->IgnoreSwitchEntry(editor);
    IgnorePage& page = OpenPage();
    const HWND invisible = Control(page, IDC_IGNORE_INVISIBLE);
    const HWND notJumpable = Control(page, IDC_IGNORE_NOT_JUMPABLE);
    EXPECT_TRUE(Checked(invisible));
    EXPECT_FALSE(Checked(notJumpable));
    Press(invisible);
    Press(notJumpable);

    ApplyPage(page);
    EXPECT_FALSE(bar->Ignored()->IgnoresInvisible());
    EXPECT_TRUE(bar->Ignored()->IgnoresNotJumpable());
    EXPECT_EQ(Entry(editor).uchVisibility, SWL_VISIBLE);
    EXPECT_EQ(Entry(editor).fbJump, SWL_NOTJUMPABLE);
}

}  // namespace
}  // namespace pagestest
