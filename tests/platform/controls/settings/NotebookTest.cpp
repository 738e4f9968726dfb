#include <algorithm>
#include <string>
#include <vector>

#include "SettingsControlFixture.h"
#include "platform/win_notebook.h"

namespace settingstest {
namespace {

const char* const kTabs[] = {"~Location", "~Text", "~Indicator", "~Keys", "I~gnore", "~GCP", "~About"};
const ULONG kDialogIds[] = {400, 350, 500, 600, 150, 250, 800};

class NotebookTest : public SettingsControlTest {
  protected:
    // A notebook filled the way the settings dialog fills its own, with recorder windows as pages that are
    // children of the notebook's parent.
    void BuildBook() {
        book =
            Create(WC_NOTEBOOK, BKS_BACKPAGESBR | BKS_MAJORTABRIGHT | BKS_SPIRALBIND | BKS_STATUSTEXTCENTER,
                   5, 5, 380, 280);
        for (size_t i = 0; i < std::size(kTabs); ++i) {
            const ULONG id = LONGFROMMR(
                WinSendMsg(book, BKM_INSERTPAGE, nullptr,
                           MPFROM2SHORT(BKA_MAJOR | BKA_AUTOPAGESIZE | BKA_STATUSTEXTON, BKA_LAST)));
            HWND page = CreateRecorder(owner, 100 + i, 0, 0, 10, 10, WS_VISIBLE, owner);
            WinSendMsg(book, BKM_SETTABTEXT, MPFROMLONG(id), MPFROMP(kTabs[i]));
            WinSendMsg(book, BKM_SETPAGEWINDOWHWND, MPFROMLONG(id), MPFROMHWND(page));
            WinSendMsg(book, BKM_SETPAGEDATA, MPFROMLONG(id), MPFROMLONG(kDialogIds[i]));
            ids.push_back(id);
            pages.push_back(page);
        }
        SetHandler(owner, [this](HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) -> MRESULT {
            if (msg == WM_CONTROL && SHORT2FROMMP(mp1) == BKN_PAGESELECTED) {
                turns.push_back(*static_cast<PAGESELECTNOTIFY*>(mp2));
            }
            return WinDefWindowProc(hwnd, msg, mp1, mp2);
        });
        platform::sim::RunUntilIdle();
        log.Clear();
    }
    void TearDown() override {
        SetHandler(owner, nullptr);
        SettingsControlTest::TearDown();
    }
    ULONG TopPage() {
        return LONGFROMMR(WinSendMsg(book, BKM_QUERYPAGEID, nullptr, MPFROM2SHORT(BKA_TOP, BKA_MAJOR)));
    }
    std::vector<HWND> VisiblePages() {
        std::vector<HWND> shown;
        for (HWND page : pages) {
            if (WinIsWindowVisible(page)) shown.push_back(page);
        }
        return shown;
    }
    size_t IndexOf(ULONG id) { return std::find(ids.begin(), ids.end(), id) - ids.begin(); }
    // The middle of the i-th tab in the column at the right.
    POINTL TabCenter(LONG index) {
        const SIZEL tab{
            SHORT1FROMMR(WinSendMsg(book, BKM_QUERYDIMENSIONS, nullptr, MPFROMSHORT(BKA_MAJORTAB))),
            SHORT2FROMMR(WinSendMsg(book, BKM_QUERYDIMENSIONS, nullptr, MPFROMSHORT(BKA_MAJORTAB)))};
        RECTL rc;
        WinQueryWindowRect(book, &rc);
        return POINTL{rc.xRight - tab.cx / 2, rc.yTop - 4 - tab.cy * index - tab.cy / 2};
    }

    HWND book = NULLHANDLE;
    std::vector<ULONG> ids;
    std::vector<HWND> pages;
    std::vector<PAGESELECTNOTIFY> turns;
};

TEST_F(NotebookTest, PagesKeepTheirOrderTextsAndDataAndOnlyTheFirstIsShown) {
    BuildBook();
    ULONG id = LONGFROMMR(WinSendMsg(book, BKM_QUERYPAGEID, nullptr, MPFROM2SHORT(BKA_FIRST, BKA_MAJOR)));
    for (size_t i = 0; i < std::size(kTabs); ++i) {
        char text[32];
        BOOKTEXT buffer{text, sizeof text};
        WinSendMsg(book, BKM_QUERYTABTEXT, MPFROMLONG(id), MPFROMP(&buffer));
        EXPECT_STREQ(text, kTabs[i]);
        EXPECT_EQ(LONGFROMMR(WinSendMsg(book, BKM_QUERYPAGEDATA, MPFROMLONG(id), nullptr)), kDialogIds[i]);
        id = LONGFROMMR(WinSendMsg(book, BKM_QUERYPAGEID, MPFROMLONG(id), MPFROM2SHORT(BKA_NEXT, BKA_MAJOR)));
    }
    EXPECT_EQ(id, 0u);
    EXPECT_EQ(TopPage(), ids[0]);
    EXPECT_EQ(VisiblePages(), (std::vector<HWND>{pages[0]}));
    SWP swp;
    WinQueryWindowPos(pages[0], &swp);
    EXPECT_GT(swp.cx, 200);
    EXPECT_GT(swp.cy, 180);
}

TEST_F(NotebookTest, ClickOnATabTurnsToItsPageAndTellsTheOwner) {
    BuildBook();
    const POINTL keys = TabCenter(3);
    ClickAt(book, keys.x, keys.y);
    EXPECT_TRUE(ExpectSequence(Notifications(), {Control(BKN_PAGESELECTED)}, "click on the Keys tab"));
    ASSERT_EQ(turns.size(), 1u);
    EXPECT_EQ(turns[0].hwndBook, book);
    EXPECT_EQ(turns[0].ulPageIdCur, ids[0]);
    EXPECT_EQ(turns[0].ulPageIdNew, ids[3]);
    EXPECT_EQ(TopPage(), ids[3]);
    EXPECT_EQ(VisiblePages(), (std::vector<HWND>{pages[3]}));
    EXPECT_EQ(LONGFROMMR(WinSendMsg(book, BKM_QUERYPAGEDATA, MPFROMLONG(TopPage()), nullptr)), 600u);
}

struct KeyCase {
    const char* name;
    std::vector<USHORT> keys;
    size_t expectedTop;
    size_t expectedTurns;
};

class NotebookKeys : public NotebookTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(NotebookKeys, KeysTurnPages) {
    BuildBook();
    for (USHORT vk : GetParam().keys) Key(book, vk);
    EXPECT_EQ(IndexOf(TopPage()), GetParam().expectedTop);
    EXPECT_EQ(turns.size(), GetParam().expectedTurns);
    EXPECT_EQ(VisiblePages(), (std::vector<HWND>{pages[GetParam().expectedTop]}));
}

INSTANTIATE_TEST_SUITE_P(Cases, NotebookKeys,
                         ::testing::Values(KeyCase{"PageDownTwice", {VK_PAGEDOWN, VK_PAGEDOWN}, 2, 2},
                                           KeyCase{"DownThenUp", {VK_DOWN, VK_DOWN, VK_UP}, 1, 3},
                                           KeyCase{"UpOnFirstPageStays", {VK_PAGEUP}, 0, 0},
                                           KeyCase{"EndThenDownStays", {VK_END, VK_DOWN}, 6, 1},
                                           KeyCase{"EndThenHome", {VK_END, VK_HOME}, 0, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NotebookTest, PageButtonsTurnToTheNextAndPreviousPage) {
    BuildBook();
    const SIZEL button{21, 21};
    RECTL rc;
    WinQueryWindowRect(book, &rc);
    // The page buttons sit at the bottom right of the page, next to the tab column and the back pages.
    const SIZEL tab{SHORT1FROMMR(WinSendMsg(book, BKM_QUERYDIMENSIONS, nullptr, MPFROMSHORT(BKA_MAJORTAB))),
                    0};
    const LONG nextX = rc.xRight - tab.cx - 5 - 2 - button.cx / 2;
    const LONG y = 5 + 2 + button.cy / 2;
    ClickAt(book, nextX, y);
    ClickAt(book, nextX, y);
    ClickAt(book, nextX - button.cx, y);
    EXPECT_EQ(IndexOf(TopPage()), 1u);
    EXPECT_EQ(turns.size(), 3u);
}

TEST_F(NotebookTest, DeletingTheTopPageShowsTheNextOne) {
    BuildBook();
    EXPECT_TRUE(LONGFROMMR(WinSendMsg(book, BKM_DELETEPAGE, MPFROMLONG(ids[0]), MPFROMSHORT(BKA_SINGLE))));
    EXPECT_FALSE(LONGFROMMR(WinSendMsg(book, BKM_DELETEPAGE, MPFROMLONG(ids[0]), MPFROMSHORT(BKA_SINGLE))));
    EXPECT_EQ(LONGFROMMR(WinSendMsg(book, BKM_QUERYPAGECOUNT, nullptr, nullptr)), 6u);
    EXPECT_EQ(TopPage(), ids[1]);
    EXPECT_EQ(VisiblePages(), (std::vector<HWND>{pages[1]}));
    WinSendMsg(book, BKM_DELETEPAGE, MPFROMLONG(ids[6]), MPFROMSHORT(BKA_SINGLE));
    EXPECT_EQ(TopPage(), ids[1]);
}

TEST_F(NotebookTest, DimensionsResizeTabsAndThePage) {
    BuildBook();
    SWP before;
    WinQueryWindowPos(pages[0], &before);
    WinSendMsg(book, BKM_SETDIMENSIONS, MPFROM2SHORT(120, 30), MPFROMSHORT(BKA_MAJORTAB));
    EXPECT_EQ(LONGFROMMR(WinSendMsg(book, BKM_QUERYDIMENSIONS, nullptr, MPFROMSHORT(BKA_MAJORTAB))),
              LONGFROMMP(MPFROM2SHORT(120, 30)));
    SWP after;
    WinQueryWindowPos(pages[0], &after);
    EXPECT_EQ(after.cx, before.cx - (120 - 80));
}

TEST_F(NotebookTest, DrawsThePageInItsColourAndTheTabs) {
    book = Create(WC_NOTEBOOK, BKS_BACKPAGESBR | BKS_MAJORTABRIGHT | BKS_SPIRALBIND | BKS_STATUSTEXTCENTER, 5,
                  5, 380, 280);
    WinSendMsg(book, BKM_SETNOTEBOOKCOLORS, MPFROMLONG(CLR_YELLOW),
               MPFROMSHORT(BKA_BACKGROUNDPAGECOLORINDEX));
    for (const char* tab : kTabs) {
        const ULONG id = LONGFROMMR(
            WinSendMsg(book, BKM_INSERTPAGE, nullptr, MPFROM2SHORT(BKA_MAJOR | BKA_STATUSTEXTON, BKA_LAST)));
        WinSendMsg(book, BKM_SETTABTEXT, MPFROMLONG(id), MPFROMP(tab));
        WinSendMsg(book, BKM_SETSTATUSLINETEXT, MPFROMLONG(id), MPFROMP("Page 1 of 7"));
    }
    EXPECT_EQ(Snapshot(book, 150, 150), static_cast<ULONG>(RGB_YELLOW));
    const POINTL secondTab = TabCenter(1);
    EXPECT_EQ(Snapshot(book, 380 - 3, secondTab.y),
              WinQuerySysColor(HWND_DESKTOP, SYSCLR_BUTTONMIDDLE, 0) & 0xFFFFFF);

    constexpr LONG kSlate = 0x336699;
    WinSendMsg(book, BKM_SETNOTEBOOKCOLORS, MPFROMLONG(kSlate), MPFROMSHORT(BKA_BACKGROUNDPAGECOLOR));
    EXPECT_EQ(Snapshot(book, 150, 150), static_cast<ULONG>(kSlate)) << "a page colour given as an RGB value";
}

// Only the tab of the page on top reaches over the back pages into the page, in the page's colour; the
// others stand back in the tabs' colour.
TEST_F(NotebookTest, TheTopPagesTabJoinsThePage) {
    BuildBook();
    WinSendMsg(book, BKM_SETNOTEBOOKCOLORS, MPFROMLONG(CLR_YELLOW),
               MPFROMSHORT(BKA_BACKGROUNDPAGECOLORINDEX));
    const LONG backPages = 380 - 80 - 3;
    const ULONG tabColour = WinQuerySysColor(HWND_DESKTOP, SYSCLR_BUTTONMIDDLE, 0) & 0xFFFFFF;
    for (const LONG top : {0, 1}) {
        SCOPED_TRACE("top tab " + std::to_string(top));
        WinSendMsg(book, BKM_TURNTOPAGE, MPFROMLONG(ids[size_t(top)]), nullptr);
        for (const LONG tab : {0, 1, 2}) {
            const bool isTop = tab == top;
            const POINTL center = TabCenter(tab);
            const POINTL besideText{380 - 6, center.y};
            EXPECT_EQ(Snapshot(book, besideText.x, besideText.y), isTop ? ULONG(RGB_YELLOW) : tabColour)
                << tab;
            EXPECT_EQ(Snapshot(book, backPages, center.y) == ULONG(RGB_YELLOW), isTop) << tab;
        }
    }
}

}  // namespace
}  // namespace settingstest
