#include <string>
#include <vector>

#include "SettingsControlFixture.h"
#include "platform/win_valueset.h"

namespace settingstest {
namespace {

constexpr LONG kWidth = 160;
constexpr LONG kHeight = 40;

class ValueSetTest : public SettingsControlTest {
  protected:
    // The indicator page's colours: 2 rows of 8 colour indices, index (row - 1) * 8 + (column - 1).
    HWND CreateColors(LONG selectedIndex) {
        VSCDATA data{sizeof(VSCDATA), 2, 8};
        HWND set = Create(WC_VALUESET, VS_COLORINDEX | VS_BORDER | VS_ITEMBORDER | WS_TABSTOP, 10, 10, kWidth,
                          kHeight, &data);
        LONG index = 0;
        for (USHORT row = 1; row <= 2; ++row) {
            for (USHORT column = 1; column <= 8; ++column, ++index) {
                WinSendMsg(set, VM_SETITEM, MPFROM2SHORT(row, column), MPFROMLONG(index));
                if (index == selectedIndex)
                    WinSendMsg(set, VM_SELECTITEM, MPFROM2SHORT(row, column), nullptr);
            }
        }
        platform::sim::RunUntilIdle();
        log.Clear();
        return set;
    }
    ULONG SelectedColor(HWND set) {
        const MRESULT selected = WinSendMsg(set, VM_QUERYSELECTEDITEM, nullptr, nullptr);
        return LONGFROMMR(WinSendMsg(set, VM_QUERYITEM, MPFROMLONG(LONGFROMMR(selected)), nullptr));
    }
    // The middle of an item, in the value set's coordinates.
    POINTL ItemCenter(LONG row, LONG column) {
        const LONG width = kWidth - 4, height = kHeight - 4;
        return POINTL{2 + (column - 1) * width / 8 + width / 16,
                      kHeight - 2 - (row - 1) * height / 2 - height / 4};
    }
};

TEST_F(ValueSetTest, ItemsHoldTheirValuesAndTheSelectionIsQueried) {
    HWND set = CreateColors(CLR_RED);
    EXPECT_EQ(LONGFROMMR(WinSendMsg(set, VM_QUERYSELECTEDITEM, nullptr, nullptr)),
              LONGFROMMP(MPFROM2SHORT(1, 3)));
    EXPECT_EQ(SelectedColor(set), static_cast<ULONG>(CLR_RED));
    EXPECT_EQ(LONGFROMMR(WinSendMsg(set, VM_QUERYITEM, MPFROM2SHORT(2, 8), nullptr)),
              static_cast<ULONG>(CLR_PALEGRAY));
    EXPECT_FALSE(LONGFROMMR(WinSendMsg(set, VM_SELECTITEM, MPFROM2SHORT(3, 1), nullptr)));
    EXPECT_FALSE(LONGFROMMR(WinSendMsg(set, VM_SETITEM, MPFROM2SHORT(1, 9), MPFROMLONG(1))));
    EXPECT_TRUE(ExpectSequence(Notifications(), {}, "selection by the program"));
}

// A grid of more items than any window can show is refused at creation; the largest one is made.
TEST_F(ValueSetTest, AGridTooLargeToShowIsRefused) {
    struct GridCase {
        USHORT rows, columns;
        bool made;
    };
    for (const GridCase& c : {GridCase{255, 257, true}, GridCase{256, 256, false},
                              GridCase{65535, 65535, false}, GridCase{1, 65535, true}}) {
        SCOPED_TRACE(std::to_string(c.rows) + " x " + std::to_string(c.columns));
        VSCDATA data{sizeof(VSCDATA), c.rows, c.columns};
        const HWND set = Create(WC_VALUESET, VS_COLORINDEX, 10, 10, kWidth, kHeight, &data);
        EXPECT_EQ(set != NULLHANDLE, c.made);
        if (set == NULLHANDLE) {
            EXPECT_EQ(ERRORIDERROR(WinGetLastError(NULLHANDLE)), PMERR_WINDOW_CREATION_REFUSED);
            continue;
        }
        EXPECT_TRUE(LONGFROMMR(WinSendMsg(set, VM_SETITEM, MPFROM2SHORT(c.rows, c.columns), MPFROMLONG(7))));
        WinDestroyWindow(set);
    }
}

TEST_F(ValueSetTest, NothingIsSelectedUntilAnItemIs) {
    HWND set = CreateColors(-1);
    EXPECT_EQ(LONGFROMMR(WinSendMsg(set, VM_QUERYSELECTEDITEM, nullptr, nullptr)), 0u);
    Key(set, VK_RIGHT);
    EXPECT_EQ(SelectedColor(set), static_cast<ULONG>(CLR_BACKGROUND));
}

TEST_F(ValueSetTest, ClickOnAnItemSelectsItAndTellsTheOwner) {
    HWND set = CreateColors(CLR_RED);
    const POINTL last = ItemCenter(2, 8);
    ClickAt(set, last.x, last.y);
    ClickAt(set, last.x, last.y);  // the same item again: no second notification
    EXPECT_TRUE(ExpectSequence(Notifications(),
                               {Control(VN_SETFOCUS), Control(VN_SELECT, MPFROM2SHORT(2, 8))},
                               "click on the last item"));
    EXPECT_EQ(SelectedColor(set), static_cast<ULONG>(CLR_PALEGRAY));
}

struct ArrowCase {
    const char* name;
    LONG start;
    std::vector<USHORT> keys;
    LONG expected;
    size_t notifications;
};

class ValueSetArrows : public ValueSetTest, public ::testing::WithParamInterface<ArrowCase> {};

TEST_P(ValueSetArrows, ArrowsMoveTheSelectionAndStopAtTheEdges) {
    const ArrowCase& c = GetParam();
    HWND set = CreateColors(c.start);
    std::vector<LoggedMessage> received;
    for (USHORT vk : c.keys) {
        Key(set, vk);
        for (const LoggedMessage& m : Notifications()) received.push_back(m);
    }
    EXPECT_EQ(SelectedColor(set), static_cast<ULONG>(c.expected));
    std::vector<Expected> expected(c.notifications, Control(VN_SELECT));
    EXPECT_TRUE(ExpectSequence(received, expected, c.name));
}

INSTANTIATE_TEST_SUITE_P(Cases, ValueSetArrows,
                         ::testing::Values(ArrowCase{"RightThenDown", 2, {VK_RIGHT, VK_DOWN}, 11, 2},
                                           ArrowCase{"LeftAtFirstColumn", 8, {VK_LEFT}, 8, 0},
                                           ArrowCase{"DownAtLastRow", 12, {VK_DOWN}, 12, 0},
                                           ArrowCase{"UpFromSecondRow", 12, {VK_UP}, 4, 1},
                                           ArrowCase{"EndThenHome", 5, {VK_END, VK_HOME}, 0, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ValueSetTest, DrawsEachItemInItsColour) {
    HWND set = CreateColors(CLR_RED);
    const struct {
        LONG row, column;
        ULONG rgb;
    } cases[] = {{1, 2, RGB_BLUE}, {1, 3, RGB_RED}, {2, 5, 0x008000}, {2, 8, 0xCCCCCC}};
    for (const auto& c : cases) {
        const POINTL center = ItemCenter(c.row, c.column);
        EXPECT_EQ(Snapshot(set, center.x, center.y), c.rgb) << c.row << "," << c.column;
    }
}

}  // namespace
}  // namespace settingstest
