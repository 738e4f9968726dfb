// The settings notebook as a person uses it while the bar runs: opened from the bar's menu, the location
// moved to the left edge, the indicator's colour and width changed, the flyover's font and colours dropped
// from the system palettes onto the Text page's sample, one program ignored, then Ok. The bar comes up at
// the left edge without the ignored program, which the Window List no longer shows either; the next flyover
// has the new font; and a bar started again reads every change back from the profile.
#include <gtest/gtest.h>

#include <string>

#include "ScenarioDesktop.h"
#include "SettingsNotebookDriver.h"
#include "platform/gpi_colors.h"
#include "platform/shl.h"
#include "platform/win_controls.h"
#include "platform/win_dialogs.h"
#include "platform/win_listbox.h"
#include "platform/win_notebook.h"
#include "platform/win_presparams.h"
#include "platform/win_spinbutton.h"
#include "platform/win_valueset.h"
#include "platform/wps.h"
#include "platform/wps_desktop.h"
#include "resources/dialog.h"
#include "tasks/IgnoreList.h"
#include "tasks/IndicatorWindow.h"
#include "tasks/TaskList.h"
#include "tasks/TextSettings.h"

namespace scenario {
namespace {

using host::FindSettingsDialog;
using host::TurnTo;

constexpr char kIgnored[] = "Mail";
constexpr char kDroppedFont[] = "12.Courier";
constexpr ULONG kDroppedFontIndex = 12;  // its place in the font palette
constexpr UCHAR kScanEnter = 0x1C;

// What the notebook is to change, read from the live objects.
struct Changed {
    ULONG location;
    LONG indicatorColor;
    LONG indicatorWidth;
    LONG textColor;
    LONG backgroundColor;
    std::string font;
    std::string ignored;
    bool operator==(const Changed&) const = default;
};

void PrintTo(const Changed& c, std::ostream* os) {
    *os << "location " << c.location << ", indicator " << c.indicatorColor << "/" << c.indicatorWidth
        << ", text " << c.textColor << " on " << c.backgroundColor << " in " << c.font << ", ignored \""
        << c.ignored << "\"";
}

Changed Read(const BarWindow& bar) {
    const IgnoreList& ignored = *bar.Ignored();
    return {bar.settings.taskListLocation,
            bar.Indicator()->ColorIndex(),
            bar.Indicator()->Width(),
            textSettings.clrText,
            textSettings.clrBackground,
            textSettings.textFont ? textSettings.textFont : "",
            ignored.TitleCount() == 1 ? ignored.Title(0) : ""};
}

// A point of the window in screen coordinates, from its lower left corner.
POINTL ScreenPoint(HWND hwnd, LONG x, LONG y) {
    POINTL pt{x, y};
    WinMapWindowPoints(hwnd, HWND_DESKTOP, &pt, 1);
    return pt;
}

POINTL Middle(HWND hwnd) {
    RECTL rcl{};
    WinQueryWindowRect(hwnd, &rcl);
    return ScreenPoint(hwnd, (rcl.xLeft + rcl.xRight) / 2, (rcl.yBottom + rcl.yTop) / 2);
}

class SettingsScenario : public ScenarioDesktop {
  protected:
    bool ClickAt(POINTL pt) {
        platform::sim::MovePointer(pt.x, pt.y);
        platform::sim::Click(1);
        return Settle([] { return true; });
    }
    bool ClickOn(HWND page, ULONG id) { return ClickAt(Middle(WinWindowFromID(page, id))); }

    // Drags item `index` of a palette onto the window with mouse button 1, Ctrl held if asked, at the pace
    // of a person: each step is handled before the next.
    bool Drop(HWND palette, ULONG index, HWND target, bool ctrl) {
        POINTL from{};
        if (!platform::wps::PaletteItemCenter(palette, index, &from)) return false;
        const POINTL to = Middle(target);
        auto settled = [] { return true; };
        if (!MoveTo(from.x, from.y)) return false;
        platform::sim::PressButton(1);
        if (!Settle(settled) || !MoveTo(from.x + 10, from.y + 10) || !MoveTo(to.x, to.y)) return false;
        if (ctrl) platform::sim::PressKey(kScanCtrl, VK_CTRL);
        platform::sim::ReleaseButton(1);
        if (ctrl) platform::sim::ReleaseKey(kScanCtrl, VK_CTRL);
        return Settle(settled);
    }

    // The bar's menu on its background, then Enter on its first choice, "~Dravlen settings".
    HWND OpenSettings(const BarWindow& bar) {
        if (!MoveTo(300, 0, [&] { return bar.IsShown(); })) return NULLHANDLE;
        platform::sim::MovePointer(700, 10);
        platform::sim::Click(2);
        if (!Settle([&] { return bar.IsMenuOpen(); })) return NULLHANDLE;
        platform::sim::PressKey(kScanEnter, VK_NEWLINE, '\r');
        platform::sim::ReleaseKey(kScanEnter, VK_NEWLINE, '\r');
        HWND dialog = NULLHANDLE;
        Settle([&] { return (dialog = FindSettingsDialog()) != NULLHANDLE && WinIsWindowVisible(dialog); });
        return dialog;
    }

    // The Ignore page's Window List entry for `title` selected, then the arrow that moves it across.
    bool IgnoreProgram(HWND page, const char* title) {
        const HWND list = WinWindowFromID(page, IDC_WINDOW_LIST);
        const LONG count = LONGFROMMR(WinSendMsg(list, LM_QUERYITEMCOUNT, nullptr, nullptr));
        LONG item = 0;
        for (char text[64] = ""; item < count; ++item) {
            WinSendMsg(list, LM_QUERYITEMTEXT, MPFROM2SHORT(item, sizeof text), MPFROMP(text));
            if (std::string_view(text) == title) break;
        }
        if (item == count) return false;
        WinSendMsg(list, LM_SELECTITEM, MPFROMLONG(item), MPFROMLONG(TRUE));
        return Settle([] { return true; }) && ClickOn(page, IDC_TO_IGNORE_LIST);
    }

    void ChangeEverything(HWND dialog) {
        const HWND location = TurnTo(dialog, IDD_LOCATION_PAGE);
        EXPECT_TRUE(ClickOn(location, IDC_LOCATION_LEFT));

        const HWND indicator = TurnTo(dialog, IDD_INDICATOR_PAGE);
        WinSendMsg(WinWindowFromID(indicator, IDC_INDICATOR_COLOR), VM_SELECTITEM, MPFROM2SHORT(2, 3),
                   nullptr);
        RECTL spin{};
        const HWND width = WinWindowFromID(indicator, IDC_INDICATOR_WIDTH);
        WinQueryWindowRect(width, &spin);
        EXPECT_TRUE(ClickAt(ScreenPoint(width, spin.xRight - 3, spin.yTop - 3))) << "the spin's up arrow";

        const HWND text = TurnTo(dialog, IDD_TEXT_PAGE);
        const HWND sample = WinWindowFromID(text, IDC_SAMPLE);
        EXPECT_TRUE(Drop(platform::wps::OpenColorPalette(), 2, sample, false)) << "a background colour";
        EXPECT_TRUE(Drop(platform::wps::OpenColorPalette(), 5, sample, true)) << "a text colour, Ctrl held";
        const HWND fonts = platform::wps::OpenFontPalette();
        EXPECT_TRUE(Drop(fonts, kDroppedFontIndex, sample, false)) << kDroppedFont;
        platform::wps::ClosePalettes();

        EXPECT_TRUE(IgnoreProgram(TurnTo(dialog, IDD_IGNORE_PAGE), kIgnored));
    }
};

TEST_F(SettingsScenario, NotebookChangesTheBarAndAStartAgainReadsThemBack) {
    Changed made{};
    {
        BarThread thread(hmodResources, hwndAgent);
        const BarWindow& bar = thread.Bar();
        const Changed before = Read(bar);
        const HWND dialog = OpenSettings(bar);
        ASSERT_NE(dialog, NULLHANDLE) << "Enter on the bar's menu opened the notebook";
        EXPECT_TRUE(platform::sim::WriteScreenPng(DRAVLEN_SCENARIO_OUTPUT "/settings-notebook.png"));
        ChangeEverything(dialog);
        ASSERT_TRUE(ClickOn(TurnTo(dialog, IDD_IGNORE_PAGE), DID_OK));
        ASSERT_TRUE(Settle([&] { return !WinIsWindow(hab, dialog) && !bar.fNotebookOpen; }))
            << "Ok closed it";

        made = Read(bar);
        EXPECT_NE(made.location, before.location);
        EXPECT_NE(made.indicatorColor, before.indicatorColor);
        EXPECT_EQ(made.indicatorWidth, before.indicatorWidth + 1);
        EXPECT_NE(made.textColor, before.textColor);
        EXPECT_NE(made.backgroundColor, before.backgroundColor);
        EXPECT_EQ(made.font, kDroppedFont);
        EXPECT_EQ(made.ignored, kIgnored);

        ASSERT_TRUE(MoveTo(500, 500, [&] { return !bar.IsShown(); }));
        ASSERT_TRUE(MoveTo(0, 400, [&] { return bar.IsShown(); })) << "the bar comes up at the left edge";
        SWP swp{};
        WinQueryWindowPos(bar.Window(), &swp);
        EXPECT_EQ(swp.x, 0);
        EXPECT_GT(swp.cy, swp.cx) << "upright along the edge";
        EXPECT_EQ(bar.TaskCount(), kPrograms - 1);
        for (ULONG i = 0; i < bar.TaskCount(); ++i) EXPECT_STRNE(bar.Tasks()->Entry(i).pszTitle, kIgnored);
        SWCNTRL entry{};
        WinQuerySwitchEntry(WinQuerySwitchHandle(frames[2], 0), &entry);
        EXPECT_EQ(entry.uchVisibility, SWL_INVISIBLE) << "gone from the Window List too";

        SWP button{};
        WinQueryWindowPos(WinWindowFromID(bar.Window(), 0), &button);
        const HWND flyover = WinWindowFromID(HWND_DESKTOP, 0 | kFlyoverIdBit);
        ASSERT_TRUE(MoveTo(button.x + button.cx / 2, button.y + button.cy / 2,
                           [&] { return WinIsWindowVisible(flyover); }));
        char font[64] = "";
        WinQueryPresParam(flyover, PP_FONTNAMESIZE, 0, nullptr, sizeof font, font, QPF_NOINHERIT);
        EXPECT_STREQ(font, kDroppedFont) << "the next flyover shows the new font";
        EXPECT_TRUE(platform::sim::WriteScreenPng(DRAVLEN_SCENARIO_OUTPUT "/settings-applied.png"));
    }
    BarThread again(hmodResources, hwndAgent);
    EXPECT_EQ(Read(again.Bar()), made) << "every change read back from the profile";
}

}  // namespace
}  // namespace scenario
