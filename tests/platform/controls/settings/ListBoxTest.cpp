#include <string>
#include <vector>

#include "SettingsControlFixture.h"
#include "platform/win_listbox.h"

namespace settingstest {
namespace {

class ListBoxTest : public SettingsControlTest {
  protected:
    HWND CreateList(ULONG style, std::initializer_list<const char*> texts) {
        HWND list = Create(WC_LISTBOX, style, 10, 10, 120, 100);
        for (const char* text : texts) WinSendMsg(list, LM_INSERTITEM, MPFROMSHORT(LIT_END), MPFROMP(text));
        return list;
    }
    std::vector<std::string> Texts(HWND list) {
        std::vector<std::string> texts;
        const LONG count = LONGFROMMR(WinSendMsg(list, LM_QUERYITEMCOUNT, nullptr, nullptr));
        for (LONG i = 0; i < count; ++i) {
            char buffer[64];
            WinSendMsg(list, LM_QUERYITEMTEXT, MPFROM2SHORT(USHORT(i), sizeof buffer), MPFROMP(buffer));
            texts.emplace_back(buffer);
        }
        return texts;
    }
    std::vector<SHORT> Selection(HWND list) {
        std::vector<SHORT> selected;
        SHORT index = LIT_FIRST;
        while ((index = SHORT(SHORT1FROMMR(
                    WinSendMsg(list, LM_QUERYSELECTION, MPFROMSHORT(index), nullptr)))) != LIT_NONE) {
            selected.push_back(index);
        }
        return selected;
    }
    // The middle of row `row` counted from the top.
    POINTL Row(HWND list, LONG row) {
        RECTL rc;
        WinQueryWindowRect(list, &rc);
        const LONG height =
            LONGFROMMR(WinSendMsg(list, LM_QUERYITEMCOUNT, nullptr, nullptr)) ? RowHeight(list) : 0;
        return POINTL{20, rc.yTop - 1 - height * row - height / 2};
    }
    LONG RowHeight(HWND list) {
        HPS hps = WinGetPS(list);
        FONTMETRICS fm{};
        GpiQueryFontMetrics(hps, sizeof fm, &fm);
        WinReleasePS(hps);
        return fm.lMaxBaselineExt;
    }
};

TEST_F(ListBoxTest, InsertsAtTheEndAndInAscendingOrder) {
    HWND list = CreateList(0, {"apple", "pear"});
    const struct {
        const char* text;
        SHORT where;
        LONG index;
    } cases[] = {{"fig", LIT_SORTASCENDING, 1},
                 {"zucchini", LIT_SORTASCENDING, 3},
                 {"kiwi", LIT_END, 4},
                 {"banana", 0, 0},
                 {"nope", 9, LIT_ERROR}};
    for (const auto& c : cases) {
        EXPECT_EQ(SHORT(SHORT1FROMMR(WinSendMsg(list, LM_INSERTITEM, MPFROMSHORT(c.where), MPFROMP(c.text)))),
                  c.index)
            << c.text;
    }
    EXPECT_EQ(Texts(list), (std::vector<std::string>{"banana", "apple", "fig", "pear", "zucchini", "kiwi"}));
}

TEST_F(ListBoxTest, TextIsCutToTheBufferAndLengthsAndHandlesAreKept) {
    HWND list = CreateList(0, {"Window List", "Desktop"});
    char buffer[7];
    EXPECT_EQ(LONGFROMMR(WinSendMsg(list, LM_QUERYITEMTEXT, MPFROM2SHORT(0, sizeof buffer), MPFROMP(buffer))),
              6u);
    EXPECT_STREQ(buffer, "Window");
    EXPECT_EQ(LONGFROMMR(WinSendMsg(list, LM_QUERYITEMTEXTLENGTH, MPFROMSHORT(1), nullptr)), 7u);
    EXPECT_EQ(SHORT(SHORT1FROMMR(WinSendMsg(list, LM_QUERYITEMTEXTLENGTH, MPFROMSHORT(5), nullptr))),
              LIT_ERROR);
    EXPECT_TRUE(LONGFROMMR(WinSendMsg(list, LM_SETITEMHANDLE, MPFROMSHORT(1), MPFROMLONG(0xCAFE))));
    EXPECT_EQ(LONGFROMMR(WinSendMsg(list, LM_QUERYITEMHANDLE, MPFROMSHORT(1), nullptr)), 0xCAFEu);
    EXPECT_EQ(LONGFROMMR(WinSendMsg(list, LM_QUERYITEMHANDLE, MPFROMSHORT(0), nullptr)), 0u);
    EXPECT_EQ(LONGFROMMR(WinSendMsg(list, LM_DELETEITEM, MPFROMSHORT(0), nullptr)), 1u);
    EXPECT_EQ(LONGFROMMR(WinSendMsg(list, LM_QUERYITEMHANDLE, MPFROMSHORT(0), nullptr)), 0xCAFEu);
    EXPECT_TRUE(LONGFROMMR(WinSendMsg(list, LM_DELETEALL, nullptr, nullptr)));
    EXPECT_EQ(LONGFROMMR(WinSendMsg(list, LM_QUERYITEMCOUNT, nullptr, nullptr)), 0u);
}

struct SelectionCase {
    const char* name;
    ULONG style;
    std::vector<SHORT> select;
    std::vector<SHORT> expected;
};

class ListBoxSelection : public ListBoxTest, public ::testing::WithParamInterface<SelectionCase> {};

TEST_P(ListBoxSelection, SelectItemNotifiesOnceEachAndQueriesInOrder) {
    const SelectionCase& c = GetParam();
    HWND list = CreateList(c.style, {"a", "b", "c", "d"});
    for (SHORT index : c.select) WinSendMsg(list, LM_SELECTITEM, MPFROMSHORT(index), MPFROMLONG(TRUE));
    std::vector<Expected> expected(c.select.size(), Control(LN_SELECT, MPFROMHWND(list)));
    EXPECT_TRUE(ExpectSequence(Notifications(), expected, c.name));
    EXPECT_EQ(Selection(list), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Styles, ListBoxSelection,
                         ::testing::Values(SelectionCase{"single", 0, {1, 3}, {3}},
                                           SelectionCase{"multiple", LS_MULTIPLESEL, {3, 0, 2}, {0, 2, 3}},
                                           SelectionCase{"none", LS_MULTIPLESEL, {}, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ListBoxTest, MovingSelectedItemsTheWayAPageDoesEmptiesTheSelection) {
    HWND list = CreateList(LS_MULTIPLESEL, {"a", "b", "c", "d"});
    for (SHORT index : {1, 2}) WinSendMsg(list, LM_SELECTITEM, MPFROMSHORT(index), MPFROMLONG(TRUE));
    std::vector<std::string> moved;
    SHORT index = SHORT(SHORT1FROMMR(WinSendMsg(list, LM_QUERYSELECTION, MPFROMSHORT(LIT_FIRST), nullptr)));
    while (index != LIT_NONE) {
        char text[64];
        WinSendMsg(list, LM_QUERYITEMTEXT, MPFROM2SHORT(USHORT(index), sizeof text), MPFROMP(text));
        moved.emplace_back(text);
        WinSendMsg(list, LM_DELETEITEM, MPFROMSHORT(index), nullptr);
        index =
            SHORT(SHORT1FROMMR(WinSendMsg(list, LM_QUERYSELECTION, MPFROMSHORT(SHORT(index - 1)), nullptr)));
    }
    EXPECT_EQ(moved, (std::vector<std::string>{"b", "c"}));
    EXPECT_EQ(Texts(list), (std::vector<std::string>{"a", "d"}));
}

TEST_F(ListBoxTest, PointerSelectsInASingleListAndTogglesInAMultipleOne) {
    HWND single = CreateList(0, {"a", "b", "c"});
    POINTL second = Row(single, 1);
    ClickAt(single, second.x, second.y);
    ClickAt(single, second.x, second.y);  // already the only selection: no second notification
    EXPECT_TRUE(ExpectSequence(
        Notifications(), {Control(LN_SETFOCUS), Control(LN_SELECT, MPFROMHWND(single))}, "click on b twice"));
    EXPECT_EQ(Selection(single), (std::vector<SHORT>{1}));

    WinDestroyWindow(single);
    HWND multiple = CreateList(LS_MULTIPLESEL, {"a", "b", "c"});
    for (LONG row : {0, 2, 0}) ClickAt(multiple, Row(multiple, row).x, Row(multiple, row).y);
    EXPECT_EQ(Selection(multiple), (std::vector<SHORT>{2}));
}

TEST_F(ListBoxTest, KeysMoveTheSelectionOrToggleWithSpace) {
    HWND single = CreateList(0, {"a", "b", "c"});
    Key(single, VK_DOWN);
    EXPECT_TRUE(ExpectSequence(Notifications(), {Control(LN_SELECT, MPFROMHWND(single))}, "down"));
    Key(single, VK_END);
    EXPECT_EQ(Selection(single), (std::vector<SHORT>{2}));
    Key(single, VK_ENTER);
    EXPECT_TRUE(ExpectSequence(Notifications(), {Control(LN_ENTER, MPFROMHWND(single))}, "enter"));

    HWND multiple = CreateList(LS_MULTIPLESEL, {"a", "b", "c"});
    Key(multiple, VK_SPACE);
    Key(multiple, VK_DOWN);
    Key(multiple, VK_DOWN);
    Key(multiple, VK_SPACE);
    EXPECT_EQ(Selection(multiple), (std::vector<SHORT>{0, 2}));
}

TEST_F(ListBoxTest, CursorBelowTheLastVisibleRowScrollsTheList) {
    HWND list = Create(WC_LISTBOX, LS_HORZSCROLL, 10, 10, 120, 60);
    for (int i = 0; i < 20; ++i) {
        const std::string text = "item " + std::to_string(i);
        WinSendMsg(list, LM_INSERTITEM, MPFROMSHORT(LIT_END), MPFROMP(text.c_str()));
    }
    EXPECT_EQ(LONGFROMMR(WinSendMsg(list, LM_QUERYTOPINDEX, nullptr, nullptr)), 0u);
    Key(list, VK_END);
    const LONG top = LONGFROMMR(WinSendMsg(list, LM_QUERYTOPINDEX, nullptr, nullptr));
    EXPECT_GT(top, 10);
    Key(list, VK_HOME);
    EXPECT_EQ(LONGFROMMR(WinSendMsg(list, LM_QUERYTOPINDEX, nullptr, nullptr)), 0u);
}

// A bigger font makes rows taller, so fewer fit and the last page starts further down.
TEST_F(ListBoxTest, FontParameterChangesTheRowHeight) {
    HWND list = Create(WC_LISTBOX, 0, 10, 10, 120, 100);
    for (int i = 0; i < 20; ++i) {
        const std::string text = "item " + std::to_string(i);
        WinSendMsg(list, LM_INSERTITEM, MPFROMSHORT(LIT_END), MPFROMP(text.c_str()));
    }
    Key(list, VK_END);
    const ULONG smallFontTop = LONGFROMMR(WinSendMsg(list, LM_QUERYTOPINDEX, nullptr, nullptr));
    const LONG smallRow = RowHeight(list);
    const char font[] = "24.Helv";
    WinSetPresParam(list, PP_FONTNAMESIZE, sizeof font, const_cast<char*>(font));
    EXPECT_GT(RowHeight(list), smallRow);
    Key(list, VK_HOME);
    Key(list, VK_END);
    EXPECT_GT(LONGFROMMR(WinSendMsg(list, LM_QUERYTOPINDEX, nullptr, nullptr)), smallFontTop);
}

struct ScrollCase {
    const char* name;
    LONG pressY;     // on the vertical bar, from the list's bottom; negative: from its top
    LONG releaseY;   // where the button is let go (the same place for a click)
    LONG expectTop;  // -1: the page below; -2: the last page
};

class ListBoxScrollBar : public ListBoxTest, public ::testing::WithParamInterface<ScrollCase> {};

// The list is 100 pixels high with 30 items; the bar's arrows are squares at its ends.
TEST_P(ListBoxScrollBar, ArrowsStepTroughPagesThumbDrags) {
    const ScrollCase& c = GetParam();
    HWND list = Create(WC_LISTBOX, 0, 10, 10, 120, 100);
    for (int i = 0; i < 30; ++i) {
        const std::string text = "item " + std::to_string(i);
        WinSendMsg(list, LM_INSERTITEM, MPFROMSHORT(LIT_END), MPFROMP(text.c_str()));
    }
    const LONG side = WinQuerySysValue(HWND_DESKTOP, SV_CXVSCROLL);
    const LONG barX = 120 - 2 - side / 2;
    const LONG visible = (100 - 4) / RowHeight(list);
    PressAt(list, barX, c.pressY >= 0 ? c.pressY : 100 + c.pressY - side);
    DragTo(list, barX, c.releaseY >= 0 ? c.releaseY : 100 + c.releaseY - side);
    Release();
    const LONG expected = c.expectTop == -1 ? visible : c.expectTop == -2 ? 30 - visible : c.expectTop;
    EXPECT_EQ(LONGFROMMR(WinSendMsg(list, LM_QUERYTOPINDEX, nullptr, nullptr)), ULONG(expected));
    EXPECT_EQ(WinQueryCapture(HWND_DESKTOP), NULLHANDLE);
}

INSTANTIATE_TEST_SUITE_P(Cases, ListBoxScrollBar,
                         ::testing::Values(ScrollCase{"DownArrowStepsALine", 4, 4, 1},
                                           ScrollCase{"UpArrowAtTheTopStays", 97, 97, 0},
                                           ScrollCase{"TroughBelowTheThumbPages", 40, 40, -1},
                                           ScrollCase{"ThumbDraggedToTheBottom", -4, 0, -2},
                                           ScrollCase{"ThumbDraggedAndBroughtBack", -4, -4, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ListBoxTest, DrawsTheSelectedRowHighlighted) {
    HWND list = CreateList(LS_MULTIPLESEL | LS_HORZSCROLL, {"Ignored program", "Another one", "Third"});
    WinSendMsg(list, LM_SELECTITEM, MPFROMSHORT(1), MPFROMLONG(TRUE));
    const POINTL selected = Row(list, 1);
    const POINTL plain = Row(list, 2);
    const ULONG hilite = WinQuerySysColor(HWND_DESKTOP, SYSCLR_HILITEBACKGROUND, 0) & 0xFFFFFF;
    EXPECT_EQ(Snapshot(list, 110 - 30, selected.y), hilite);
    EXPECT_NE(Snapshot(list, 110 - 30, plain.y), hilite);
}

}  // namespace
}  // namespace settingstest
