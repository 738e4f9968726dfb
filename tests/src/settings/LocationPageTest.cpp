// The Location page: each of the twelve radio buttons stands for one location code, both ways; the delay
// moves by 100 per arrow; the four switches; the 2.x build's small icons and LaunchPad on an old system; a
// stored location that no button stands for.
#include "NotebookTest.h"
#include "platform/dos_system.h"
#include "platform/sim.h"
#include "platform/win_controls.h"
#include "platform/win_input.h"
#include "platform/win_spinbutton.h"

namespace settingstest {
namespace {

// Each radio button and the location it stands for, read off the screen picture of the page.
struct LocationButton {
    // The id of the button's control on the page, the same id that Click and Checked look up
    // there.
    ULONG id;
    ULONG code;
};

// The codes run from 1 to 12 with no gap and no repeat. The tests below rely on that: a stored
// code in this range matches one button, and a value outside it matches none.
constexpr LocationButton kButtons[] = {
    {IDC_LOCATION_LEFT_UPPER, 9}, {IDC_LOCATION_TOP_LEFT, 5},     {IDC_LOCATION_TOP, 1},
    {IDC_LOCATION_TOP_RIGHT, 6},  {IDC_LOCATION_RIGHT_UPPER, 10}, {IDC_LOCATION_LEFT, 3},
    {IDC_LOCATION_RIGHT, 4},      {IDC_LOCATION_LEFT_LOWER, 12},  {IDC_LOCATION_BOTTOM_LEFT, 8},
    {IDC_LOCATION_BOTTOM, 2},     {IDC_LOCATION_BOTTOM_RIGHT, 7}, {IDC_LOCATION_RIGHT_LOWER, 11},
};

using LocationPageTest = NotebookTest;

// Each button takes two openings of the notebook. The first clicks the button and presses Ok; the
// second starts from the stored code, so the check mark it finds comes from the settings and not
// from the click.
TEST_F(LocationPageTest, EachButtonAppliesItsCodeAndIsCheckedForItAgain) {
    for (const LocationButton& b : kButtons) {
        SCOPED_TRACE(b.code);
        WithNotebook([&](HWND dialog) {
            Click(dialog, IDD_LOCATION_PAGE, b.id);
            Click(dialog, IDD_LOCATION_PAGE, DID_OK);
        });
        EXPECT_EQ(bar->settings.taskListLocation, b.code);
        EXPECT_EQ(hook.location, b.code);
        WithNotebook([&](HWND dialog) {
            // With code 9 stored, the button for 9 must read 1 and the other eleven 0.
            for (const LocationButton& other : kButtons)
                EXPECT_EQ(Checked(dialog, IDD_LOCATION_PAGE, other.id), ULONG(other.id == b.id)) << other.id;
            Click(dialog, IDD_LOCATION_PAGE, DID_CANCEL);
        });
    }
}

TEST_F(LocationPageTest, AStoredLocationNoButtonStandsForChecksNoneAndIsKept) {
    // The values just below and just above the range 1 to 12, and the largest ULONG. Ok must write
    // each one back as it was instead of replacing it with a default.
    for (ULONG stored : {0u, 13u, 0xFFFFFFFFu}) {
        SCOPED_TRACE(stored);
        bar->settings.taskListLocation = stored;
        WithNotebook([&](HWND dialog) {
            for (const LocationButton& b : kButtons) EXPECT_EQ(Checked(dialog, IDD_LOCATION_PAGE, b.id), 0u);
            Click(dialog, IDD_LOCATION_PAGE, DID_OK);
        });
        EXPECT_EQ(bar->settings.taskListLocation, stored);
        // No round changes the hook's location, so the 2 it starts with holds through all three
        // values.
        EXPECT_EQ(hook.location, 2u) << "DRAVHOOK keeps the location it had";
    }
}

// The arrows of the spin button, pressed as keys with the spin button focused.
constexpr UCHAR kUpScan = 0x48;
constexpr UCHAR kDownScan = 0x50;

// Reads the number without making the control update itself. A buffer size of 0 asks for the value
// as a LONG instead of text. The -1 lies below the lower limit of 0, so a query that wrote nothing
// can't pass for a delay.
LONG SpinValue(HWND spin) {
    LONG value = -1;
    WinSendMsg(spin, SPBM_QUERYVALUE, MPFROMP(&value), MPFROM2SHORT(0, SPBQ_DONOTUPDATE));
    return value;
}

TEST_F(LocationPageTest, EachArrowMovesTheDelayByAHundredAndOkHandsItToDravhook) {
    bar->settings.delayTime = 300;
    WithNotebook([&](HWND dialog) {
        const HWND spin = WinWindowFromID(Page(dialog, IDD_LOCATION_PAGE), IDC_DELAY);
        EXPECT_EQ(SpinValue(spin), 300);
        // Key presses go to the window with the focus, so without this line the arrows would not
        // reach the spin button.
        WinSetFocus(HWND_DESKTOP, spin);
        struct Step {
            UCHAR scan;
            LONG vk;
            LONG value;
        };
        // The steps build on each other: 300 goes to 400, then 500, then back to 400. The last
        // value is also what Ok has to store.
        for (const Step& s :
             {Step{kUpScan, VK_UP, 400}, Step{kUpScan, VK_UP, 500}, Step{kDownScan, VK_DOWN, 400}}) {
            platform::sim::PressKey(s.scan, USHORT(s.vk));
            platform::sim::ReleaseKey(s.scan, USHORT(s.vk));
            Settle();
            EXPECT_EQ(SpinValue(spin), s.value);
        }
        // Both limits start at values other than the expected 5099 and 0, so an unanswered query
        // fails the checks.
        LONG upper = 0;
        LONG lower = -1;
        WinSendMsg(spin, SPBM_QUERYLIMITS, MPFROMP(&upper), MPFROMP(&lower));
        EXPECT_EQ(upper, 5099);
        EXPECT_EQ(lower, 0);
        Click(dialog, IDD_LOCATION_PAGE, DID_OK);
    });
    EXPECT_EQ(bar->settings.delayTime, 400u);
    EXPECT_EQ(hook.delay, 400u);
}

// Pairs a check box with its field through a pointer to member, so that one loop can set, click
// and compare every switch.
struct Switch {
    ULONG id;
    ULONG BarSettings::*field;
};

constexpr Switch kSwitches[] = {{IDC_ZORDER, &BarSettings::ZOrder},
                                {IDC_SMALL_ICONS, &BarSettings::useMiniIcon},
                                {IDC_LAUNCHPAD, &BarSettings::fLaunchpad},
                                {IDC_REVERSED, &BarSettings::fReversed}};

// Each round starts with all four fields equal and clicks each box once. From 0 the boxes show
// unchecked and Ok stores 1; from 1 they show checked and Ok stores 0, hence 1 - value.
TEST_F(LocationPageTest, SwitchesShowTheSettingsAndOkStoresThem) {
    for (ULONG value : {0u, 1u}) {
        for (const Switch& s : kSwitches) bar->settings.*s.field = value;
        WithNotebook([&](HWND dialog) {
            for (const Switch& s : kSwitches) {
                EXPECT_EQ(Checked(dialog, IDD_LOCATION_PAGE, s.id), value) << s.id;
                Click(dialog, IDD_LOCATION_PAGE, s.id);
            }
            Click(dialog, IDD_LOCATION_PAGE, DID_OK);
        });
        for (const Switch& s : kSwitches) EXPECT_EQ(bar->settings.*s.field, 1 - value) << s.id;
    }
}

class LocationPageOnAnOldSystem : public NotebookTest {
  protected:
    void SetUp() override {
        // The version is set before the base fixture makes the bar, so the bar and the notebook
        // both come up on the old system.
        platform::SetSystemVersion(20, 10);
        NotebookTest::SetUp();
    }
    void TearDown() override {
        NotebookTest::TearDown();
        // The version is global to the process. It goes back to 20.40 only after the bar is down,
        // and later tests would run on 20.10 without this line.
        platform::SetSystemVersion(20, 40);
    }
};

// The 2.x build greys out small icons and the LaunchPad before version 20.30 and stores neither; the Warp
// build always offers both.
TEST_F(LocationPageOnAnOldSystem, SmallIconsAndLaunchPad) {
#if DRAVLEN_BUILD_2X
    constexpr bool kOffered = false;
#else
    constexpr bool kOffered = true;
#endif
    WithNotebook([&](HWND dialog) {
        const HWND page = Page(dialog, IDD_LOCATION_PAGE);
        for (ULONG id : {IDC_SMALL_ICONS, IDC_LAUNCHPAD}) {
            EXPECT_EQ(WinIsWindowEnabled(WinWindowFromID(page, id)), BOOL(kOffered)) << id;
            // BM_SETCHECK checks a box even when it is disabled, which a user could not do. Ok
            // therefore meets checked boxes in both builds, and the 2.x build has to leave the
            // settings at 0 in spite of them.
            WinSendMsg(WinWindowFromID(page, id), BM_SETCHECK, MPFROMSHORT(1), nullptr);
        }
        Click(dialog, IDD_LOCATION_PAGE, DID_OK);
    });
    EXPECT_EQ(bar->settings.useMiniIcon, ULONG(kOffered));
    EXPECT_EQ(bar->settings.fLaunchpad, ULONG(kOffered));
}

}  // namespace
}  // namespace settingstest
