#include <vector>

#include "SettingsControlFixture.h"
#include "platform/win_slider.h"

namespace settingstest {
namespace {

constexpr ULONG kColorSliderStyle =
    SLS_BOTTOM | SLS_SNAPTOINCREMENT | SLS_BUTTONSRIGHT | SLS_OWNERDRAW | SLS_RIBBONSTRIP;

class SliderTest : public SettingsControlTest {
  protected:
    // A slider like those of the colour dialog: 256 increments, arm sized from the height.
    HWND CreateColorSlider() {
        SLDCDATA data{sizeof(SLDCDATA), 256, 0, 256, 0};
        HWND slider = Create(WC_SLIDER, kColorSliderStyle, 10, 10, 320, 40, &data);
        const USHORT h = 40 * 7 / 12;
        WinSendMsg(slider, SLM_SETSLIDERINFO, MPFROM2SHORT(SMA_SLIDERARMDIMENSIONS, 0),
                   MPFROM2SHORT(2 * h / 3, h));
        platform::sim::RunUntilIdle();
        log.Clear();
        return slider;
    }
    LONG Increment(HWND slider) {
        return LONGFROMMR(WinSendMsg(slider, SLM_QUERYSLIDERINFO,
                                     MPFROM2SHORT(SMA_SLIDERARMPOSITION, SMA_INCREMENTVALUE), nullptr));
    }
    void SetIncrement(HWND slider, USHORT increment) {
        WinSendMsg(slider, SLM_SETSLIDERINFO, MPFROM2SHORT(SMA_SLIDERARMPOSITION, SMA_INCREMENTVALUE),
                   MPFROMSHORT(increment));
        platform::sim::RunUntilIdle();
    }
    // The middle of the arm, in the slider's coordinates.
    POINTL ArmCenter(HWND slider) {
        const MRESULT shaft =
            WinSendMsg(slider, SLM_QUERYSLIDERINFO, MPFROM2SHORT(SMA_SHAFTPOSITION, 0), nullptr);
        const MRESULT arm =
            WinSendMsg(slider, SLM_QUERYSLIDERINFO, MPFROM2SHORT(SMA_SLIDERARMDIMENSIONS, 0), nullptr);
        const MRESULT pos = WinSendMsg(slider, SLM_QUERYSLIDERINFO,
                                       MPFROM2SHORT(SMA_SLIDERARMPOSITION, SMA_RANGEVALUE), nullptr);
        return POINTL{SHORT1FROMMR(shaft) + SHORT1FROMMR(pos) + SHORT1FROMMR(arm) / 2,
                      40 - SHORT2FROMMR(arm) / 2};
    }
    LONG Range(HWND slider) {
        return SHORT2FROMMR(WinSendMsg(slider, SLM_QUERYSLIDERINFO,
                                       MPFROM2SHORT(SMA_SLIDERARMPOSITION, SMA_RANGEVALUE), nullptr));
    }
    void TearDown() override {
        SetHandler(owner, nullptr);
        SettingsControlTest::TearDown();
    }
};

TEST_F(SliderTest, ArmPositionsSetByIncrementReadBackWithoutNotifying) {
    HWND slider = CreateColorSlider();
    for (USHORT increment : {255, 128, 0, 64, 1}) {
        SetIncrement(slider, increment);
        EXPECT_EQ(Increment(slider), increment);
    }
    SetIncrement(slider, 300);
    EXPECT_EQ(Increment(slider), 255);
    EXPECT_TRUE(ExpectSequence(Notifications(), {}, "positions set by the program"));
}

TEST_F(SliderTest, DraggingTheArmTracksAndEndsWithAChange) {
    HWND slider = CreateColorSlider();
    SetIncrement(slider, 128);
    log.Clear();
    const POINTL start = ArmCenter(slider);
    const LONG pixelsPerIncrement = Range(slider) / 255;
    PressAt(slider, start.x, start.y);
    const LONG target = start.x - (128 - 64) * Range(slider) / 255;
    DragTo(slider, (start.x + target) / 2, start.y);
    DragTo(slider, target, start.y);
    Release();
    EXPECT_NEAR(Increment(slider), 64, 1 + 1 / std::max<LONG>(1, pixelsPerIncrement));
    EXPECT_TRUE(ExpectSequence(
        Notifications(),
        {Control(SLN_SETFOCUS), Control(SLN_SLIDERTRACK), Control(SLN_SLIDERTRACK), Control(SLN_CHANGE)},
        "drag from 128 to 64"));
}

struct StepCase {
    const char* name;
    USHORT start;
    bool keyboard;
    USHORT key;  // keyboard: the key
    LONG x;      // pointer: x from the right edge of the slider
    LONG expected;
};

class SliderStep : public SliderTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(SliderStep, ButtonsAndKeysMoveOneIncrement) {
    const StepCase& c = GetParam();
    HWND slider = CreateColorSlider();
    SetIncrement(slider, c.start);
    if (c.keyboard) {
        Key(slider, c.key);
    } else {
        log.Clear();
        ClickAt(slider, 320 - c.x, ArmCenter(slider).y);
    }
    EXPECT_EQ(Increment(slider), c.expected);
    std::vector<Expected> expected;
    if (!c.keyboard) expected.push_back(Control(SLN_SETFOCUS));
    if (c.expected != c.start) expected.push_back(Control(SLN_CHANGE));
    EXPECT_TRUE(ExpectSequence(Notifications(), expected, c.name));
}

INSTANTIATE_TEST_SUITE_P(Cases, SliderStep,
                         ::testing::Values(StepCase{"RightButton", 10, false, 0, 5, 11},
                                           StepCase{"LeftButton", 10, false, 0, 30, 9},
                                           StepCase{"RightButtonAtEnd", 255, false, 0, 5, 255},
                                           StepCase{"RightKey", 10, true, VK_RIGHT, 0, 11},
                                           StepCase{"LeftKeyAtStart", 0, true, VK_LEFT, 0, 0},
                                           StepCase{"EndKey", 10, true, VK_END, 0, 255},
                                           StepCase{"HomeKey", 10, true, VK_HOME, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SliderTest, TicksAndScaleTextsAreKeptPerIncrement) {
    HWND slider = CreateColorSlider();
    EXPECT_TRUE(LONGFROMMR(WinSendMsg(slider, SLM_SETTICKSIZE, MPFROM2SHORT(64, 3), nullptr)));
    EXPECT_TRUE(LONGFROMMR(WinSendMsg(slider, SLM_SETSCALETEXT, MPFROMSHORT(64), MPFROMP("64"))));
    EXPECT_FALSE(LONGFROMMR(WinSendMsg(slider, SLM_SETTICKSIZE, MPFROM2SHORT(256, 3), nullptr)));
    EXPECT_EQ(LONGFROMMR(WinSendMsg(slider, SLM_QUERYTICKSIZE, MPFROMSHORT(64), nullptr)), 3u);
    EXPECT_EQ(LONGFROMMR(WinSendMsg(slider, SLM_QUERYTICKSIZE, MPFROMSHORT(65), nullptr)), 0u);
}

TEST_F(SliderTest, OwnerDrawsTheRibbonStripAndTheSliderTheRest) {
    std::vector<LONG> offered;
    SetHandler(owner, [&offered](HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) -> MRESULT {
        if (msg != WM_DRAWITEM) return WinDefWindowProc(hwnd, msg, mp1, mp2);
        auto* item = static_cast<OWNERITEM*>(mp2);
        offered.push_back(item->idItem);
        if (item->idItem != static_cast<LONG>(SDA_RIBBONSTRIP)) return MRFROMLONG(FALSE);
        WinFillRect(item->hps, &item->rclItem, CLR_RED);
        return MRFROMLONG(TRUE);
    });
    HWND slider = CreateColorSlider();
    for (USHORT increment : {0, 16, 32, 48, 64, 80, 96, 112, 128, 144, 160, 176, 192, 208, 224, 240, 255}) {
        WinSendMsg(slider, SLM_SETTICKSIZE, MPFROM2SHORT(increment, 4), nullptr);
    }
    for (USHORT increment : {0, 64, 128, 192, 255}) {
        const std::string text = std::to_string(increment);
        WinSendMsg(slider, SLM_SETSCALETEXT, MPFROMSHORT(increment), MPFROMP(text.c_str()));
    }
    SetIncrement(slider, 192);
    offered.clear();
    const POINTL arm = ArmCenter(slider);
    EXPECT_EQ(Snapshot(slider, arm.x / 2, arm.y), static_cast<ULONG>(RGB_RED));
    EXPECT_NE(Snapshot(slider, arm.x, arm.y), static_cast<ULONG>(RGB_RED));
    ASSERT_GE(offered.size(), 4u);
    EXPECT_EQ(std::vector<LONG>(offered.begin(), offered.begin() + 4),
              (std::vector<LONG>{SDA_BACKGROUND, SDA_SLIDERSHAFT, SDA_RIBBONSTRIP, SDA_SLIDERARM}));
}

}  // namespace
}  // namespace settingstest
