// The notebook as a whole: the pages' buttons act on it, Ok and closing apply every page in order, Cancel
// applies nothing, a second open beeps, help shows the page on top, and the bar lays itself out afterwards.
#include <cstring>

#include "NotebookTest.h"
#include "SequenceCheck.h"
#include "bar/BarMessages.h"
#include "platform/gpi.h"
#include "platform/gpi_fonts.h"
#include "platform/sim.h"
#include "platform/win_controls.h"
#include "platform/win_frame.h"
#include "platform/win_notebook.h"
#include "platform/win_presparams.h"
#include "platform/win_spinbutton.h"
#include "platform/win_system.h"
#include "settings/NotebookPage.h"
#include "tasks/IgnoreList.h"
#include "tasks/IndicatorWindow.h"
#include "tasks/TextSettings.h"

namespace settingstest {
namespace {

using testsupport::ExpectSequence;
using testsupport::kMp1;
using testsupport::kMp2;
using testsupport::kPosted;
using testsupport::kWindow;

// Shared edits for the tests that end the notebook by Ok, by closing or by Cancel. They start from
// the fixture's initial state, because three of them are clicks that toggle a box.
class SettingsNotebook : public NotebookTest {
  protected:
    // The edits every apply test makes, one on each page but About: the left edge and a delay of 200, a
    // text colour, an indicator 4 pixels wide, Ctrl alone, invisible programs no longer ignored, no
    // read-message windows.
    void Edit(HWND dialog) {
        Click(dialog, IDD_LOCATION_PAGE, IDC_LOCATION_LEFT);
        WinSendMsg(WinWindowFromID(Page(dialog, IDD_LOCATION_PAGE), IDC_DELAY), SPBM_SETCURRENTVALUE,
                   MPFROMLONG(200), nullptr);
        platform::sim::DropColor(WinWindowFromID(Page(dialog, IDD_TEXT_PAGE), IDC_SAMPLE), PP_FOREGROUNDCOLOR,
                                 kDroppedColor);
        WinSendMsg(WinWindowFromID(Page(dialog, IDD_INDICATOR_PAGE), IDC_INDICATOR_WIDTH),
                   SPBM_SETCURRENTVALUE, MPFROMLONG(4), nullptr);
        // The box starts checked, so the click takes Alt out of Ctrl+Alt: the flags go from 0x30
        // to 0x10 once the page applies.
        Click(dialog, IDD_KEYS_PAGE, IDC_HOTKEYS_ALT);
        Click(dialog, IDD_IGNORE_PAGE, IDC_IGNORE_INVISIBLE);
        Click(dialog, IDD_GCP_PAGE, IDC_GCP_MESSAGES);
        Settle();
    }

  public:
    // Public because AppliedInOrder, a free function, builds its expected rows from it.
    static constexpr LONG kDroppedColor = 0x123456;
};

// What has reached the bar, its helpers and DRAVHOOK after each page applied, in the order of application:
// each page's changes land with its own turn and none before. Before: the bottom edge (2), no delay,
// Ctrl+Alt (0x30), an indicator 1 pixel wide, invisible programs ignored, read-message windows shown, and
// the text colour `textBefore`.
std::vector<AppliedState> AppliedInOrder(LONG textBefore) {
    const LONG dropped = SettingsNotebook::kDroppedColor;
    // Each row differs from the one above only in what its page sets: the indicator row turns 1
    // into 4, the keys row 0x30 into 0x10. The Text page applies last although its tab is second.
    // About has no row; its window is recorded too, so an apply message sent to it would add an
    // entry and fail the comparison.
    return {
        {IDD_LOCATION_PAGE, 3, 3, 200, 0x30, 1, TRUE, 1, textBefore},
        {IDD_INDICATOR_PAGE, 3, 3, 200, 0x30, 4, TRUE, 1, textBefore},
        {IDD_KEYS_PAGE, 3, 3, 200, 0x10, 4, TRUE, 1, textBefore},
        {IDD_IGNORE_PAGE, 3, 3, 200, 0x10, 4, FALSE, 1, textBefore},
        {IDD_GCP_PAGE, 3, 3, 200, 0x10, 4, FALSE, 0, textBefore},
        {IDD_TEXT_PAGE, 3, 3, 200, 0x10, 4, FALSE, 0, dropped},
    };
}

struct EndCase {
    const char* name;
    ULONG page;  // whose Ok is pressed; 0: the dialog is closed from its title bar
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// EndCase. Without it a failing case would be shown as raw bytes instead of its name.
void PrintTo(const EndCase& c, std::ostream* os) {
    *os << c.name;
}

class ConfirmNotebook : public SettingsNotebook, public ::testing::WithParamInterface<EndCase> {};

TEST_P(ConfirmNotebook, AppliesEveryPageInOrderAndLaysTheBarOut) {
    const ULONG hookLocationBefore = hook.location;
    const LONG textBefore = textSettings.clrText;
    // The expected rows only mean something from this starting point. If the colour were already
    // the dropped one, the last row could not show that the Text page had applied.
    ASSERT_NE(textBefore, kDroppedColor);
    ASSERT_EQ(hookLocationBefore, 2u);
    WithNotebook([&](HWND dialog) {
        EXPECT_TRUE(bar->fNotebookOpen);
        // Recording starts before the edits, so a page that applied itself too early would show up
        // as an extra or misplaced entry.
        RecordApplies(dialog);
        Edit(dialog);
        EXPECT_EQ(hook.location, hookLocationBefore) << "nothing is applied before Ok";
        if (GetParam().page != 0) {
            // Whichever page's Ok is pressed, the order of application has to be the same, so all
            // cases share one expected list.
            TurnTo(dialog, GetParam().page);
            Click(dialog, GetParam().page, DID_OK);
        } else {
            // Closing from the title bar counts as Ok, not as Cancel. The command is only posted
            // here; Settle lets the dialog handle it before the steps return.
            WinPostMsg(dialog, WM_SYSCOMMAND, MPFROMSHORT(SC_CLOSE), MPFROM2SHORT(CMDSRC_MENU, FALSE));
            Settle();
        }
    });
    // Compared after the notebook has ended, so anything applied while it was closing is included.
    EXPECT_EQ(applied, AppliedInOrder(textBefore));
    EXPECT_FALSE(bar->fNotebookOpen);
    // Laid out again for the left edge: the strip stands upright now, and the buttons were made anew.
    EXPECT_GT(bar->Strip().cyBar, bar->Strip().cxBar);
    EXPECT_EQ(bar->FlyoverIndex(), kNoFlyover);
}

INSTANTIATE_TEST_SUITE_P(Settings, ConfirmNotebook,
                         ::testing::Values(EndCase{"Ok on the Location page", IDD_LOCATION_PAGE},
                                           EndCase{"Ok on the Text page", IDD_TEXT_PAGE},
                                           EndCase{"Ok on the Indicator page", IDD_INDICATOR_PAGE},
                                           EndCase{"Ok on the Keys page", IDD_KEYS_PAGE},
                                           EndCase{"Ok on the Ignore page", IDD_IGNORE_PAGE},
                                           EndCase{"Ok on the GCP page", IDD_GCP_PAGE},
                                           EndCase{"Ok on the About page", IDD_ABOUT_PAGE},
                                           EndCase{"closed from the title bar", 0}));

// Runs the same edits once for each page's Cancel button. Since no round may change anything, each
// starts from the same state, and the fixed values 2, 0 and 0x30 hold for all seven.
TEST_F(SettingsNotebook, CancelOnAnyPageAppliesNothing) {
    for (ULONG page : kPagesInTabOrder) {
        SCOPED_TRACE(page);
        // A copy of the whole structure, compared byte by byte below, so a change to a setting
        // that no other check names is caught as well.
        const BarSettings before = bar->settings;
        const LONG textBefore = textSettings.clrText;
        const LONG cxBefore = bar->Strip().cxBar;
        WithNotebook([&](HWND dialog) {
            RecordApplies(dialog);
            Edit(dialog);
            Click(dialog, page, DID_CANCEL);
        });
        EXPECT_TRUE(applied.empty());
        EXPECT_EQ(std::memcmp(&bar->settings, &before, sizeof before), 0);
        EXPECT_EQ(hook.location, 2u);
        EXPECT_EQ(hook.delay, 0u);
        EXPECT_EQ(hook.hotKeyFlags, 0x30u);
        // Edit chooses the left edge, which would turn the strip upright. An unchanged width shows
        // that the bar was not laid out for it.
        EXPECT_EQ(bar->Strip().cxBar, cxBefore);
        EXPECT_EQ(bar->Indicator()->Width(), 1);
        EXPECT_TRUE(bar->Ignored()->IgnoresInvisible());
        EXPECT_EQ(textSettings.clrText, textBefore);
        EXPECT_FALSE(bar->fNotebookOpen);
    }
}

TEST_F(SettingsNotebook, ASecondOpenBeepsAndOpensNothing) {
    WithNotebook([&](HWND dialog) {
        // The alarm count keeps running, so the test compares it with its value just before the
        // second command.
        const ULONG alarms = platform::sim::AlarmCount(WA_WARNING);
        const HWND top = WinQueryWindow(HWND_DESKTOP, QW_TOP);
        // Called from inside the open notebook, whose loop keeps dispatching, so the bar receives
        // this command while fNotebookOpen is set.
        ChooseSettings();
        Settle();
        EXPECT_EQ(platform::sim::AlarmCount(WA_WARNING), alarms + 1);
        // A new dialog would come to the front, so the same window on top means that none was
        // opened.
        EXPECT_EQ(WinQueryWindow(HWND_DESKTOP, QW_TOP), top) << "no second dialog";
        Click(dialog, IDD_LOCATION_PAGE, DID_CANCEL);
    });
}

TEST_F(SettingsNotebook, HelpShowsThePanelOfThePageOnTop) {
    for (ULONG page : kPagesInTabOrder) {
        SCOPED_TRACE(page);
        log.Clear();
        WithNotebook([&](HWND dialog) {
            TurnTo(dialog, page);
            Click(dialog, page, IDC_PAGE_HELP);
            // Taken inside the steps because WithNotebook clears the log when it ends. Only the
            // agent's messages are kept, since the notebook and the bar may log others in between.
            std::vector<testsupport::LoggedMessage> agentGot = TakeLog();
            std::erase_if(agentGot, [&](const testsupport::LoggedMessage& m) { return m.hwnd != hwndAgent; });
            // The panel is chosen by the page's dialog id, passed in mp1. The flags also require
            // that the message was posted, that mp2 is null and that it went to the agent's
            // window.
            EXPECT_TRUE(ExpectSequence(
                agentGot, {{BM_HELP, kPosted | kMp1 | kMp2 | kWindow, MPFROMLONG(page), nullptr, hwndAgent}},
                "the agent shows the page's panel"));
            EXPECT_TRUE(WinIsWindowVisible(dialog)) << "help leaves the notebook open";
            Click(dialog, page, DID_CANCEL);
        });
    }
}

TEST_F(SettingsNotebook, TabsInOrderWithoutStatusTextOnACentredDialog) {
    WithNotebook([&](HWND dialog) {
        const HWND book = WinWindowFromID(dialog, IDC_NOTEBOOK);
        std::vector<std::string> tabs;
        for (ULONG id : PageIds(dialog)) {
            char text[32] = "";
            BOOKTEXT query{text, sizeof text};
            WinSendMsg(book, BKM_QUERYTABTEXT, MPFROMLONG(id), MPFROMP(&query));
            tabs.emplace_back(text);
            // Starts as "x" so that the check for an empty status line fails if the query leaves
            // the buffer untouched.
            char status[32] = "x";
            BOOKTEXT statusQuery{status, sizeof status};
            WinSendMsg(book, BKM_QUERYSTATUSLINETEXT, MPFROMLONG(id), MPFROMP(&statusQuery));
            EXPECT_STREQ(status, "");
        }
        // The tilde marks the mnemonic and is part of the text the notebook returns. The order
        // here is that of kPagesInTabOrder.
        EXPECT_EQ(tabs, (std::vector<std::string>{"~Location", "~Text", "~Indicator", "~Keys", "I~gnore",
                                                  "~GCP", "~About"}));
        SWP swp{};
        WinQueryWindowPos(dialog, &swp);
        const LONG cxScreen = WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN);
        const LONG cyScreen = WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN);
        // Whole-number halves, rounded down: a dialog 501 wide on a screen of 640 stands at 69.
        EXPECT_EQ(swp.x, (cxScreen - swp.cx) / 2);
        EXPECT_EQ(swp.y, (cyScreen - swp.cy) / 2);
        // A modal dialog disables its owner while it runs. With no owner, the bar stays usable
        // behind the notebook.
        EXPECT_EQ(WinQueryWindow(dialog, QW_OWNER), NULLHANDLE);
        Click(dialog, IDD_ABOUT_PAGE, DID_CANCEL);
    });
}

// Tabs fit "Indicator" with an average character to spare on each side, one and a half lines high; page
// buttons are one and a half scroll arrows.
TEST_F(SettingsNotebook, TabsAndPageButtonsAreSizedFromTheFontAndTheSystemValues) {
    WithNotebook([&](HWND dialog) {
        const HWND book = WinWindowFromID(dialog, IDC_NOTEBOOK);
        // Measured in the notebook's own presentation space, so the metrics are those of the font
        // its tabs are drawn in.
        const HPS hps = WinGetPS(book);
        FONTMETRICS metrics{};
        GpiQueryFontMetrics(hps, sizeof metrics, &metrics);
        POINTL box[TXTBOX_COUNT]{};
        // 9 is the length of "Indicator". The TXTBOX_CONCAT point is where a following character
        // would start, so its x is the full advance of the text.
        GpiQueryTextBox(hps, 9, "Indicator", TXTBOX_COUNT, box);
        WinReleasePS(hps);
        const ULONG tab =
            LONGFROMMR(WinSendMsg(book, BKM_QUERYDIMENSIONS, nullptr, MPFROMSHORT(BKA_MAJORTAB)));
        // The notebook packs both sizes into one ULONG, width in the low word and height in the
        // high word. With an average width of 6 and a text of 50, the tab is 62 wide.
        EXPECT_EQ(LONG(tab & 0xFFFF), 2 * metrics.lAveCharWidth + box[TXTBOX_CONCAT].x);
        // The product is taken before the division, so a line of 17 gives 25 (51 / 2), not 17.
        EXPECT_EQ(LONG(tab >> 16), metrics.lMaxBaselineExt * 3 / 2);
        const ULONG button =
            LONGFROMMR(WinSendMsg(book, BKM_QUERYDIMENSIONS, nullptr, MPFROMSHORT(BKA_PAGEBUTTON)));
        const LONG arrow = WinQuerySysValue(HWND_DESKTOP, SV_CXHSCROLLARROW);
        const LONG scroll = WinQuerySysValue(HWND_DESKTOP, SV_CYHSCROLL);
        EXPECT_EQ(LONG(button & 0xFFFF), arrow + arrow / 2);
        EXPECT_EQ(LONG(button >> 16), scroll + scroll / 2);
        Click(dialog, IDD_ABOUT_PAGE, DID_CANCEL);
    });
}

TEST_F(SettingsNotebook, OkWhileTheBarIsHiddenLaysItOutButMakesNoButtons) {
    AddPrograms(2);
    // Hiding and showing the bar makes it build buttons for the programs just added. The assertion
    // below needs one, or the missing button after Ok would prove nothing.
    PostToBar(BM_SHOW_HIDE, 0);
    PostToBar(BM_SHOW_HIDE, 1);
    ASSERT_NE(bar->TaskButton(0), NULLHANDLE);
    WithNotebook([&](HWND dialog) {
        Click(dialog, IDD_LOCATION_PAGE, IDC_LOCATION_LEFT);
        // Hidden before Ok is pressed, so the new location is applied to a bar that is not on
        // screen.
        PostToBar(BM_SHOW_HIDE, 0);
        EXPECT_FALSE(bar->IsShown()) << "the bar keeps working while the notebook is open";
        Click(dialog, IDD_LOCATION_PAGE, DID_OK);
    });
    EXPECT_GT(bar->Strip().cyBar, bar->Strip().cxBar);
    // The strip already has its new shape, but the buttons wait until the bar is shown again, as
    // the last two lines check.
    EXPECT_EQ(bar->TaskButton(0), NULLHANDLE);
    PostToBar(BM_SHOW_HIDE, 1);
    EXPECT_NE(bar->TaskButton(0), NULLHANDLE);
}

// The handles are gathered while the notebook is open, because Page can't look them up once the
// dialog is gone.
TEST_F(SettingsNotebook, TheDialogAndItsPagesAreGoneAfterwards) {
    std::vector<HWND> pages;
    HWND dialogSeen = NULLHANDLE;
    WithNotebook([&](HWND dialog) {
        dialogSeen = dialog;
        for (ULONG page : kPagesInTabOrder) pages.push_back(Page(dialog, page));
        // The bar points to the Ignore page's object only while the notebook is open. It must be
        // null afterwards, or the bar would hold a pointer to a deleted page.
        EXPECT_EQ(bar->pIgnorePage, &PageObject<NotebookPage>(dialog, IDD_IGNORE_PAGE));
        Click(dialog, IDD_GCP_PAGE, DID_OK);
    });
    EXPECT_FALSE(WinIsWindow(hab, dialogSeen));
    EXPECT_EQ(pages.size(), 7u);
    for (HWND page : pages) EXPECT_FALSE(WinIsWindow(hab, page));
    EXPECT_EQ(bar->pIgnorePage, nullptr);
}

// A picture of the notebook with each page on top, for the documentation.
TEST_F(SettingsNotebook, PicturesOfEveryPage) {
    struct Picture {
        ULONG page;
        const char* name;
    };
    const Picture pictures[] = {{IDD_LOCATION_PAGE, "location"},   {IDD_TEXT_PAGE, "text"},
                                {IDD_INDICATOR_PAGE, "indicator"}, {IDD_KEYS_PAGE, "keys"},
                                {IDD_IGNORE_PAGE, "ignore"},       {IDD_GCP_PAGE, "gcp"},
                                {IDD_ABOUT_PAGE, "about"}};
    AddPrograms(3);
    WithNotebook([&](HWND dialog) {
        for (const Picture& p : pictures) {
            TurnTo(dialog, p.page);
            // Lets the page that has just come to the top paint itself before it is checked and
            // written out.
            Settle();
            EXPECT_TRUE(WinIsWindowVisible(Page(dialog, p.page)));
            // The macro is a string literal that the compiler joins with "-", so the first file
            // name ends in "-location.png".
            const std::string path = std::string(DRAVLEN_SETTINGS_PICTURES "-") + p.name + ".png";
            EXPECT_TRUE(platform::sim::WriteWindowPng(dialog, path.c_str())) << path;
        }
        Click(dialog, IDD_ABOUT_PAGE, DID_CANCEL);
    });
}

}  // namespace
}  // namespace settingstest
