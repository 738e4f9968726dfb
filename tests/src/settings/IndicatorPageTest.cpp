// The Indicator page: its controls filled from the indicator, the colour grid's items <-> colour indices,
// the box greying out the width and colours, and Apply handing all three to the indicator at once.
#include <limits>

#include "PageTest.h"
#include "platform/win_controls.h"
#include "platform/win_spinbutton.h"
#include "platform/win_valueset.h"
#include "settings/ColorGrid.h"
#include "settings/IndicatorPage.h"
#include "tasks/IndicatorWindow.h"

namespace pagestest {
namespace {

class IndicatorPageTest : public PageTest {
  protected:
    IndicatorPage& OpenPage() {
        MakeBar();
        IndicatorPage& page = MakePage<IndicatorPage>();
        show = Control(page, IDC_INDICATOR_SHOW);
        width = Control(page, IDC_INDICATOR_WIDTH);
        colors = Control(page, IDC_INDICATOR_COLOR);
        return page;
    }

    GridItem Selected() {
        const MRESULT item = WinSendMsg(colors, VM_QUERYSELECTEDITEM, nullptr, nullptr);
        return {SHORT1FROMMR(item), SHORT2FROMMR(item)};
    }

    LONG Width() {
        LONG value = 0;
        Send(width, SPBM_QUERYVALUE, &value, MPFROM2SHORT(0, SPBQ_DONOTUPDATE));
        return value;
    }

    HWND show = NULLHANDLE, width = NULLHANDLE, colors = NULLHANDLE;
};

TEST(ColorGridTest, ItemsHoldTheSixteenIndicesRowByRowAndOtherIndicesHaveNoItem) {
    struct Case {
        LONG clr;
        GridItem item;
    };
    for (const Case& c :
         {Case{0, {1, 1}}, Case{2, {1, 3}}, Case{7, {1, 8}}, Case{8, {2, 1}}, Case{15, {2, 8}},
          Case{-1, kNoGridItem}, Case{16, kNoGridItem}, Case{std::numeric_limits<LONG>::min(), kNoGridItem},
          Case{std::numeric_limits<LONG>::max(), kNoGridItem}}) {
        SCOPED_TRACE(c.clr);
        EXPECT_EQ(ItemOfColor(c.clr), c.item);
        if (IsGridItem(c.item)) {
            EXPECT_EQ(ColorOfItem(c.item), c.clr);
        }
    }
    EXPECT_FALSE(IsGridItem(kNoGridItem));
    EXPECT_FALSE(IsGridItem({3, 1}));
    EXPECT_FALSE(IsGridItem({1, 9}));
}

TEST_F(IndicatorPageTest, OpensWithTheDefaultsAndEveryItemHoldingItsColourIndex) {
    OpenPage();
    EXPECT_TRUE(Checked(show));
    EXPECT_EQ(Width(), 1);
    EXPECT_EQ(Selected(), (GridItem{1, 3}));
    for (LONG clr = 0; clr < 16; ++clr) {
        const GridItem item = ItemOfColor(clr);
        EXPECT_EQ(Send(colors, VM_QUERYITEM, MPFROM2SHORT(item.row, item.column)), clr);
    }
    EXPECT_TRUE(WinIsWindowEnabled(width));
    EXPECT_TRUE(WinIsWindowEnabled(colors));
}

TEST_F(IndicatorPageTest, TheChosenItemAndWidthReachTheIndicatorOnApply) {
    IndicatorPage& page = OpenPage();
    struct Case {
        GridItem item;
        LONG width;
        LONG clr;
    };
    for (const Case& c :
         {Case{{2, 8}, 9, CLR_PALEGRAY}, Case{{1, 1}, 4, CLR_BACKGROUND}, Case{{2, 1}, 1, 8}}) {
        SCOPED_TRACE(c.clr);
        Send(colors, VM_SELECTITEM, MPFROM2SHORT(c.item.row, c.item.column));
        Send(width, SPBM_SETCURRENTVALUE, MPFROMLONG(c.width));
        ApplyPage(page);
        EXPECT_EQ(bar->Indicator()->ColorIndex(), c.clr);
        EXPECT_EQ(bar->Indicator()->Width(), c.width);
        EXPECT_TRUE(WinIsWindowVisible(bar->Indicator()->Window()));
    }
}

TEST_F(IndicatorPageTest, UncheckingTheBoxGreysTheChoicesAndApplyHidesTheLineWithWhatTheyShow) {
    IndicatorPage& page = OpenPage();
    Send(colors, VM_SELECTITEM, MPFROM2SHORT(2, 4));
    Send(width, SPBM_SETCURRENTVALUE, MPFROMLONG(3));
    Send(show, BM_CLICK, MPFROMLONG(TRUE));
    Settle();
    EXPECT_FALSE(WinIsWindowEnabled(width));
    EXPECT_FALSE(WinIsWindowEnabled(colors));

    ApplyPage(page);
    EXPECT_FALSE(bar->Indicator()->Enabled());
    EXPECT_FALSE(WinIsWindowVisible(bar->Indicator()->Window()));
    EXPECT_EQ(bar->Indicator()->ColorIndex(), 11);
    EXPECT_EQ(bar->Indicator()->Width(), 3);

    Send(show, BM_CLICK, MPFROMLONG(TRUE));
    Settle();
    EXPECT_TRUE(WinIsWindowEnabled(width));
    EXPECT_TRUE(WinIsWindowEnabled(colors));
}

TEST_F(IndicatorPageTest, ASwitchedOffIndicatorOpensTheChoicesGreyed) {
    MakeBar();
    bar->Indicator()->Apply(FALSE, CLR_BLUE, 5);
    IndicatorPage& page = MakePage<IndicatorPage>();
    EXPECT_FALSE(Checked(Control(page, IDC_INDICATOR_SHOW)));
    EXPECT_FALSE(WinIsWindowEnabled(Control(page, IDC_INDICATOR_WIDTH)));
    EXPECT_FALSE(WinIsWindowEnabled(Control(page, IDC_INDICATOR_COLOR)));
}

}  // namespace
}  // namespace pagestest
