// The colour dialog, opened by the Text page's colour buttons on the page's sample: its arms and title from
// the sample's colour, the sample following an arm dragged with the pointer, Cancel restoring the colour
// exactly, Ok and the title bar's close keeping it, and the ribbons drawn in the sliders' colours.
#include <algorithm>
#include <ostream>
#include <string>

#include "PageTest.h"
#include "SurfacePixels.h"
#include "platform/gpi_colors.h"
#include "platform/sim.h"
#include "platform/win_presparams.h"
#include "platform/win_slider.h"
#include "settings/TextPage.h"

namespace pagestest {
namespace {

constexpr LONG kOrange = 0xFF8000;

class ColorDialogTest : public PageTest {
  protected:
    TextPage& OpenPage(LONG clrText, LONG clrBackground = 0xFFFFFF) {
        MakeBar();
        // The dialog opens centred on the pointer: keep it on the screen.
        platform::sim::MovePointer(512, 384);
        TextPage& page = MakePage<TextPage>();
        WinSetPresParam(page.Sample(), PP_FOREGROUNDCOLOR, sizeof clrText, &clrText);
        WinSetPresParam(page.Sample(), PP_BACKGROUNDCOLOR, sizeof clrBackground, &clrBackground);
        Settle();
        return page;
    }

    // Presses the page's button, which runs the colour dialog; `step` runs inside it.
    void RunColorDialog(TextPage& page, ULONG idButton, std::function<void(HWND)> step) {
        DuringDialog(IDD_COLOR, step);
        Send(Control(page, idButton), BM_CLICK, MPFROMLONG(TRUE));
        Settle();
        EXPECT_EQ(TopLevelWithId(IDD_COLOR), NULLHANDLE) << "the dialog ended";
    }

    static LONG Arm(HWND dialog, ULONG id) {
        return LONG(LONGFROMMR(WinSendMsg(WinWindowFromID(dialog, id), SLM_QUERYSLIDERINFO,
                                          MPFROM2SHORT(SMA_SLIDERARMPOSITION, SMA_INCREMENTVALUE), nullptr)));
    }

    static LONG SampleColor(const TextPage& page, ULONG id) {
        LONG rgb = -1;
        WinQueryPresParam(page.Sample(), id, 0, nullptr, sizeof rgb, &rgb, QPF_NOINHERIT);
        return rgb;
    }

    // The middle of the slider's arm, on the screen.
    static POINTL ArmCentre(HWND slider) {
        const MRESULT shaft =
            WinSendMsg(slider, SLM_QUERYSLIDERINFO, MPFROM2SHORT(SMA_SHAFTPOSITION, 0), nullptr);
        const MRESULT arm = WinSendMsg(slider, SLM_QUERYSLIDERINFO,
                                       MPFROM2SHORT(SMA_SLIDERARMPOSITION, SMA_RANGEVALUE), nullptr);
        const MRESULT size =
            WinSendMsg(slider, SLM_QUERYSLIDERINFO, MPFROM2SHORT(SMA_SLIDERARMDIMENSIONS, 0), nullptr);
        const MRESULT shaftSize =
            WinSendMsg(slider, SLM_QUERYSLIDERINFO, MPFROM2SHORT(SMA_SHAFTDIMENSIONS, 0), nullptr);
        POINTL pt{SHORT1FROMMR(shaft) + SHORT1FROMMR(arm) + SHORT1FROMMR(size) / 2,
                  SHORT2FROMMR(shaft) + SHORT2FROMMR(shaftSize) / 2};
        WinMapWindowPoints(slider, HWND_DESKTOP, &pt, 1);
        return pt;
    }

    // Screen pixels per increment of the slider's scale.
    static double PixelsPerIncrement(HWND slider) {
        const MRESULT arm = WinSendMsg(slider, SLM_QUERYSLIDERINFO,
                                       MPFROM2SHORT(SMA_SLIDERARMPOSITION, SMA_RANGEVALUE), nullptr);
        return SHORT2FROMMR(arm) / 255.0;
    }
};

TEST_F(ColorDialogTest, OpensWithTheArmsAtTheSampleColourAndTheTitleOfItsAttribute) {
    TextPage& page = OpenPage(kOrange, 0x102030);
    struct Case {
        ULONG idButton;
        const char* title;
        LONG red, green, blue;
    };
    for (const Case& c : {Case{IDC_TEXT_COLOR, "Text color selection", 255, 128, 0},
                          Case{IDC_BACKGROUND_COLOR, "Background color selection", 0x10, 0x20, 0x30}}) {
        SCOPED_TRACE(c.title);
        RunColorDialog(page, c.idButton, [&](HWND dialog) {
            char title[64] = "";
            WinQueryWindowText(dialog, sizeof title, title);
            EXPECT_STREQ(title, c.title);
            EXPECT_EQ(Arm(dialog, IDC_RED), c.red);
            EXPECT_EQ(Arm(dialog, IDC_GREEN), c.green);
            EXPECT_EQ(Arm(dialog, IDC_BLUE), c.blue);
            WinSendMsg(WinWindowFromID(dialog, DID_OK), BM_CLICK, MPFROMLONG(TRUE), nullptr);
        });
    }
}

// The red slider alone has the scale; every arm is 7/12 of the slider's height high and 2/3 of that wide.
TEST_F(ColorDialogTest, TheRedSliderCarriesTheTicksAndEveryArmIsSizedFromItsHeight) {
    TextPage& page = OpenPage(kOrange);
    RunColorDialog(page, IDC_TEXT_COLOR, [&](HWND dialog) {
        const HWND red = WinWindowFromID(dialog, IDC_RED);
        RECTL rc{};
        WinQueryWindowRect(red, &rc);
        const LONG h = (rc.yTop - rc.yBottom) * 7 / 12;
        const LONG tick = std::max<LONG>(2, h / 8);
        for (ULONG id : {IDC_RED, IDC_GREEN, IDC_BLUE}) {
            const MRESULT size = WinSendMsg(WinWindowFromID(dialog, id), SLM_QUERYSLIDERINFO,
                                            MPFROM2SHORT(SMA_SLIDERARMDIMENSIONS, 0), nullptr);
            EXPECT_EQ(SHORT1FROMMR(size), 2 * h / 3) << id;
            EXPECT_EQ(SHORT2FROMMR(size), h) << id;
        }
        for (USHORT increment : {0, 8, 128, 248, 255}) {
            EXPECT_EQ(Send(red, SLM_QUERYTICKSIZE, MPFROMSHORT(increment)), tick) << increment;
        }
        EXPECT_EQ(Send(red, SLM_QUERYTICKSIZE, MPFROMSHORT(9)), 0);
        EXPECT_EQ(Send(WinWindowFromID(dialog, IDC_GREEN), SLM_QUERYTICKSIZE, MPFROMSHORT(8)), 0);
        WinSendMsg(WinWindowFromID(dialog, DID_CANCEL), BM_CLICK, MPFROMLONG(TRUE), nullptr);
    });
}

struct EndCase {
    const char* name;
    LONG kept;
};

void PrintTo(const EndCase& c, std::ostream* os) {
    *os << c.name;
}

class ColorDialogEndTest : public ColorDialogTest, public ::testing::WithParamInterface<EndCase> {};

// The green arm is dragged from 128 to 64 with the pointer; the sample follows while the button is still
// down. How the dialog ends decides what the sample keeps.
TEST_P(ColorDialogEndTest, TheSampleFollowsADraggedArmAndCancelAloneRestoresItExactly) {
    const EndCase& c = GetParam();
    TextPage& page = OpenPage(kOrange);
    LONG duringDrag = -1;
    RunColorDialog(page, IDC_TEXT_COLOR, [&](HWND dialog) {
        const HWND green = WinWindowFromID(dialog, IDC_GREEN);
        const POINTL start = ArmCentre(green);
        const double step = PixelsPerIncrement(green);
        platform::sim::MovePointer(start.x, start.y);
        platform::sim::PressButton(1);
        platform::sim::RunUntilIdle();
        platform::sim::MovePointer(start.x - LONG(32 * step + 0.5), start.y);
        platform::sim::RunUntilIdle();
        duringDrag = SampleColor(page, PP_FOREGROUNDCOLOR);
        platform::sim::MovePointer(start.x - LONG(64 * step + 0.5), start.y);
        platform::sim::RunUntilIdle();
        platform::sim::ReleaseButton(1);
        platform::sim::RunUntilIdle();
        EXPECT_EQ(Arm(dialog, IDC_GREEN), 64);
        EXPECT_EQ(SampleColor(page, PP_FOREGROUNDCOLOR), 0xFF4000);
        if (std::string(c.name) == "Close") {
            WinPostMsg(dialog, WM_SYSCOMMAND, MPFROMSHORT(SC_CLOSE), nullptr);
        } else {
            const ULONG id = std::string(c.name) == "Ok" ? DID_OK : DID_CANCEL;
            WinSendMsg(WinWindowFromID(dialog, id), BM_CLICK, MPFROMLONG(TRUE), nullptr);
        }
    });
    EXPECT_EQ(duringDrag, 0xFF6000) << "green 96 while the arm is half way";
    EXPECT_EQ(SampleColor(page, PP_FOREGROUNDCOLOR), c.kept);
    EXPECT_EQ(SampleColor(page, PP_BACKGROUNDCOLOR), 0xFFFFFF) << "the other colour is untouched";
}

INSTANTIATE_TEST_SUITE_P(Ends, ColorDialogEndTest,
                         ::testing::Values(EndCase{"Cancel", kOrange}, EndCase{"Ok", 0xFF4000},
                                           EndCase{"Close", 0xFF4000}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ColorDialogTest, EachRibbonIsDrawnInItsSlidersColour) {
    TextPage& page = OpenPage(0xC0C0C0);
    RunColorDialog(page, IDC_TEXT_COLOR, [&](HWND dialog) {
        platform::sim::RunUntilIdle();
        struct Case {
            ULONG id;
            LONG rgb;
        };
        for (const Case& c : {Case{IDC_RED, RGB_RED}, Case{IDC_GREEN, RGB_GREEN}, Case{IDC_BLUE, RGB_BLUE}}) {
            const HWND slider = WinWindowFromID(dialog, c.id);
            const MRESULT shaft =
                WinSendMsg(slider, SLM_QUERYSLIDERINFO, MPFROM2SHORT(SMA_SHAFTPOSITION, 0), nullptr);
            const MRESULT shaftSize =
                WinSendMsg(slider, SLM_QUERYSLIDERINFO, MPFROM2SHORT(SMA_SHAFTDIMENSIONS, 0), nullptr);
            POINTL pt{SHORT1FROMMR(shaft) + 4, SHORT2FROMMR(shaft) + SHORT2FROMMR(shaftSize) / 2};
            WinMapWindowPoints(slider, dialog, &pt, 1);
            EXPECT_EQ(testsupport::WindowPixel(dialog, pt.x, pt.y), c.rgb) << c.id;
        }
        WinSendMsg(WinWindowFromID(dialog, DID_OK), BM_CLICK, MPFROMLONG(TRUE), nullptr);
    });
}

// A picture of the dialog for the documentation.
TEST_F(ColorDialogTest, PictureOfTheDialog) {
    TextPage& page = OpenPage(kOrange);
    RunColorDialog(page, IDC_TEXT_COLOR, [&](HWND dialog) {
        platform::sim::RunUntilIdle();
        EXPECT_TRUE(platform::sim::WriteWindowPng(dialog, DRAVLEN_SETTINGS_PICTURES "/color-dialog.png"));
        WinSendMsg(WinWindowFromID(dialog, DID_CANCEL), BM_CLICK, MPFROMLONG(TRUE), nullptr);
    });
}

}  // namespace
}  // namespace pagestest
