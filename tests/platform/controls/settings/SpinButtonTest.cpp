#include "SettingsControlFixture.h"
#include "platform/win_spinbutton.h"

namespace settingstest {
namespace {

class SpinButtonTest : public SettingsControlTest {
  protected:
    HWND CreateSpin(ULONG style, LONG lower, LONG upper, LONG value) {
        HWND spin = Create(WC_SPINBUTTON, style, 10, 10, 96, 24);
        WinSendMsg(spin, SPBM_SETLIMITS, MPFROMLONG(upper), MPFROMLONG(lower));
        WinSendMsg(spin, SPBM_SETCURRENTVALUE, MPFROMLONG(value), nullptr);
        log.Clear();
        return spin;
    }
    LONG Value(HWND spin) {
        LONG value = -1;
        WinSendMsg(spin, SPBM_QUERYVALUE, MPFROMP(&value), MPFROM2SHORT(0, SPBQ_UPDATEIFVALID));
        return value;
    }
    // The owner spins by `step` on each arrow notification, as the Location page does.
    void OwnerSpinsBy(LONG step) {
        SetHandler(owner, [step](HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) -> MRESULT {
            if (msg == WM_CONTROL && SHORT2FROMMP(mp1) == SPBN_UPARROW) {
                WinSendMsg(HWNDFROMMP(mp2), SPBM_SPINUP, MPFROMLONG(step), nullptr);
            } else if (msg == WM_CONTROL && SHORT2FROMMP(mp1) == SPBN_DOWNARROW) {
                WinSendMsg(HWNDFROMMP(mp2), SPBM_SPINDOWN, MPFROMLONG(step), nullptr);
            }
            return WinDefWindowProc(hwnd, msg, mp1, mp2);
        });
    }
    void TearDown() override {
        SetHandler(owner, nullptr);
        SettingsControlTest::TearDown();
    }
    void ClickArrow(HWND spin, bool up) { ClickAt(spin, 90, up ? 18 : 5); }
};

struct ArrowCase {
    const char* name;
    LONG ownerStep;  // 0: the owner ignores the notifications
    LONG lower, upper, start;
    bool up;
    LONG expected;
};

class SpinButtonArrow : public SpinButtonTest, public ::testing::WithParamInterface<ArrowCase> {};

TEST_P(SpinButtonArrow, ArrowNotifiesAndStepsByTheOwnersSpinOrByOne) {
    const ArrowCase& c = GetParam();
    HWND spin = CreateSpin(SPBS_MASTER | SPBS_READONLY, c.lower, c.upper, c.start);
    if (c.ownerStep) OwnerSpinsBy(c.ownerStep);
    ClickArrow(spin, c.up);
    EXPECT_EQ(Value(spin), c.expected);
    std::vector<Expected> expected{Control(SPBN_SETFOCUS),
                                   Control(c.up ? SPBN_UPARROW : SPBN_DOWNARROW, MPFROMHWND(spin))};
    if (c.expected != c.start) expected.push_back(Control(SPBN_CHANGE, MPFROMHWND(spin)));
    EXPECT_TRUE(ExpectSequence(Notifications(), expected, c.name));
}

INSTANTIATE_TEST_SUITE_P(Cases, SpinButtonArrow,
                         ::testing::Values(ArrowCase{"OwnerStepsUp", 100, 0, 5099, 500, true, 600},
                                           ArrowCase{"OwnerStepsDown", 100, 0, 5099, 500, false, 400},
                                           ArrowCase{"OwnerStopsAtUpperLimit", 100, 0, 5099, 5050, true,
                                                     5099},
                                           ArrowCase{"OwnerStopsAtLowerLimit", 100, 0, 5099, 50, false, 0},
                                           ArrowCase{"ControlStepsByOne", 0, 1, 9, 1, true, 2},
                                           ArrowCase{"ControlStopsAtLimit", 0, 1, 9, 9, true, 9}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpinButtonTest, UpAndDownKeysAreArrowsToo) {
    HWND spin = CreateSpin(SPBS_MASTER | SPBS_READONLY, 0, 5099, 300);
    OwnerSpinsBy(100);
    Key(spin, VK_UP);
    Key(spin, VK_UP);
    Key(spin, VK_DOWN);
    EXPECT_EQ(Value(spin), 400);
}

// A master's arrows spin the servant that has the focus; with the focus elsewhere they spin the master.
TEST_F(SpinButtonTest, MasterArrowsSpinTheFocusedServant) {
    constexpr USHORT kServantId = 78;
    HWND master = CreateSpin(SPBS_MASTER | SPBS_READONLY, 0, 99, 10);
    HWND servant = WinCreateWindow(owner, WC_SPINBUTTON, "", SPBS_SERVANT | WS_VISIBLE, 10, 50, 96, 24, owner,
                                   HWND_TOP, kServantId, nullptr, nullptr);
    WinSendMsg(servant, SPBM_SETLIMITS, MPFROMLONG(99), MPFROMLONG(0));
    WinSendMsg(servant, SPBM_SETCURRENTVALUE, MPFROMLONG(50), nullptr);
    WinSendMsg(servant, SPBM_SETMASTER, MPFROMHWND(master), nullptr);
    WinSetFocus(HWND_DESKTOP, servant);
    platform::sim::RunUntilIdle();
    log.Clear();
    ClickArrow(master, true);
    EXPECT_EQ(Value(servant), 51);
    EXPECT_EQ(Value(master), 10);
    EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), servant);
    const std::vector<Expected> servantSpun{
        Expected{WM_CONTROL, kMp1 | kMp2, MPFROM2SHORT(kServantId, SPBN_UPARROW), MPFROMHWND(servant)},
        Expected{WM_CONTROL, kMp1, MPFROM2SHORT(kServantId, SPBN_CHANGE)}};
    EXPECT_TRUE(ExpectSequence(Notifications(), servantSpun, "servant"));

    WinSetFocus(HWND_DESKTOP, owner);
    ClickArrow(master, false);
    EXPECT_EQ(Value(master), 9);
    EXPECT_EQ(Value(servant), 51);
}

TEST_F(SpinButtonTest, SetCurrentValueKeepsWithinLimits) {
    HWND spin = CreateSpin(SPBS_MASTER, 1, 9, 5);
    const struct { LONG set, expected; } cases[] = {{7, 7}, {12, 9}, {-3, 1}};
    for (const auto& c : cases) {
        WinSendMsg(spin, SPBM_SETCURRENTVALUE, MPFROMLONG(c.set), nullptr);
        EXPECT_EQ(Value(spin), c.expected) << c.set;
    }
}

struct TypingCase {
    const char* name;
    ULONG style;
    USHORT limit;
    const char* typed;
    LONG expected;
    ULONG alarms;
};

class SpinButtonTyping : public SpinButtonTest, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(SpinButtonTyping, TypedTextBecomesTheValueOnlyWhenValid) {
    const TypingCase& c = GetParam();
    HWND spin = CreateSpin(SPBS_MASTER | c.style, 1, 9, 1);
    WinSendMsg(spin, SPBM_SETTEXTLIMIT, MPFROMSHORT(c.limit), nullptr);
    const ULONG alarmsBefore = platform::sim::AlarmCount(WA_WARNING);
    Key(spin, VK_BACKSPACE);
    for (const char* p = c.typed; *p; ++p) Key(spin, 0, USHORT(*p));
    EXPECT_EQ(Value(spin), c.expected);
    EXPECT_EQ(platform::sim::AlarmCount(WA_WARNING) - alarmsBefore, c.alarms);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpinButtonTyping,
    ::testing::Values(TypingCase{"DigitWithinLimits", SPBS_NUMERICONLY, 1, "7", 7, 0},
                      TypingCase{"LetterRefused", SPBS_NUMERICONLY, 1, "x", 1, 1},
                      TypingCase{"SecondCharacterBeyondLimit", SPBS_NUMERICONLY, 1, "34", 3, 1},
                      TypingCase{"OutsideLimitsKeepsValue", SPBS_ALLCHARACTERS, 2, "12", 1, 0},
                      TypingCase{"ReadOnlyIgnoresTyping", SPBS_READONLY, 1, "5", 1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpinButtonTest, QueryValueIntoATextBuffer) {
    HWND spin = CreateSpin(SPBS_MASTER, 0, 5099, 1200);
    char text[8];
    EXPECT_TRUE(LONGFROMMR(
        WinSendMsg(spin, SPBM_QUERYVALUE, MPFROMP(text), MPFROM2SHORT(sizeof text, SPBQ_DONOTUPDATE))));
    EXPECT_STREQ(text, "1200");
}

TEST_F(SpinButtonTest, DrawsTheValueAndTheArrows) {
    HWND spin = CreateSpin(SPBS_MASTER | SPBS_NUMERICONLY | SPBS_JUSTCENTER, 1, 9, 8);
    const ULONG arrowFace = WinQuerySysColor(HWND_DESKTOP, SYSCLR_BUTTONMIDDLE, 0) & 0xFFFFFF;
    EXPECT_EQ(Snapshot(spin, 94 - 10, 20), arrowFace);
    EXPECT_EQ(Snapshot(spin, 20, 12), WinQuerySysColor(HWND_DESKTOP, SYSCLR_ENTRYFIELD, 0) & 0xFFFFFF);
}

}  // namespace
}  // namespace settingstest
