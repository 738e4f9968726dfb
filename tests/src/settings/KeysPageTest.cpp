// The Keys page: capturing keys in the two key fields, the shift boxes following "~Enable hot keys", the
// refusal without a shift key (the other pages still applied), the hand-over to DRAVHOOK, and stored key
// codes that the name table does not reach.
#include <cstring>

#include "NotebookTest.h"
#include "platform/sim.h"
#include "platform/sim_msgbox.h"
#include "platform/win_input.h"
#include "platform/win_msgbox.h"
#include "settings/KeysPage.h"

namespace settingstest {
namespace {

struct Stroke {
    UCHAR scan;
    USHORT vk;
    USHORT ch;
    bool up;
};

constexpr UCHAR kF5Scan = 0x3F;
constexpr UCHAR kAScan = 0x1E;
constexpr UCHAR kTabScan = 0x0F;
constexpr UCHAR kCtrlScan = 0x1D;
constexpr UCHAR kShiftScan = 0x2A;
constexpr UCHAR kPastTableScan = 0x70;
constexpr USHORT kPastTableKey = 0x50;

constexpr Stroke Down(UCHAR scan, LONG vk, USHORT ch = 0) {
    return {scan, USHORT(vk), ch, false};
}
constexpr Stroke Up(UCHAR scan, LONG vk, USHORT ch = 0) {
    return {scan, USHORT(vk), ch, true};
}

struct CaptureCase {
    const char* name;
    ULONG field;
    std::vector<Stroke> strokes;
    const char* shown;
    ULONG kind;
    USHORT code;
    UCHAR scan;
    bool focusStays;
};

void PrintTo(const CaptureCase& c, std::ostream* os) {
    *os << c.name;
}

class KeyCapture : public NotebookTest, public ::testing::WithParamInterface<CaptureCase> {};

// The stored keys are the defaults: ">" (scan 0x34) forward, "<" (scan 0x33) reverse, both characters.
TEST_P(KeyCapture, TypedInAKeyField) {
    const CaptureCase& c = GetParam();
    WithNotebook([&](HWND dialog) {
        TurnTo(dialog, IDD_KEYS_PAGE);
        const HWND field = WinWindowFromID(Page(dialog, IDD_KEYS_PAGE), c.field);
        WinSetFocus(HWND_DESKTOP, field);
        for (const Stroke& s : c.strokes) {
            s.up ? platform::sim::ReleaseKey(s.scan, s.vk, s.ch)
                 : platform::sim::PressKey(s.scan, s.vk, s.ch);
            Settle();
        }
        char text[16] = "";
        WinQueryWindowText(field, sizeof text, text);
        EXPECT_STREQ(text, c.shown);
        EXPECT_EQ(WinQueryFocus(HWND_DESKTOP) == field, c.focusStays);
        const HotKeysRecord& keys = PageObject<KeysPage>(dialog, IDD_KEYS_PAGE).WorkingKeys();
        const bool forward = c.field == IDC_HOTKEYS_FORWARD;
        EXPECT_EQ(forward ? keys.fwdKind : keys.revKind, c.kind);
        EXPECT_EQ(forward ? keys.fwdCode : keys.revCode, c.code);
        EXPECT_EQ(forward ? keys.fwdScan : keys.revScan, c.scan);
        Click(dialog, IDD_KEYS_PAGE, DID_CANCEL);
    });
    EXPECT_EQ(bar->settings.HotKeys.fwdCode, '>') << "nothing reaches the bar before Ok";
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyCapture,
    ::testing::Values(
        CaptureCase{"F5",
                    IDC_HOTKEYS_FORWARD,
                    {Down(kF5Scan, VK_F5), Up(kF5Scan, VK_F5)},
                    "F5",
                    1,
                    0x24,
                    kF5Scan,
                    true},
        CaptureCase{
            "a", IDC_HOTKEYS_REVERSE, {Down(kAScan, 0, 'a'), Up(kAScan, 0, 'a')}, "a", 0, 'a', kAScan, true},
        CaptureCase{"Tab is taken as a key",
                    IDC_HOTKEYS_FORWARD,
                    {Down(kTabScan, VK_TAB), Up(kTabScan, VK_TAB)},
                    "TAB",
                    1,
                    0x06,
                    kTabScan,
                    true},
        CaptureCase{
            "a key held with Ctrl is not taken",
            IDC_HOTKEYS_FORWARD,
            {Down(kCtrlScan, VK_CTRL), Down(kF5Scan, VK_F5), Up(kF5Scan, VK_F5), Up(kCtrlScan, VK_CTRL)},
            ">",
            0,
            '>',
            0x34,
            true},
        CaptureCase{"Shift+Tab moves on",
                    IDC_HOTKEYS_FORWARD,
                    {Down(kShiftScan, VK_SHIFT), Down(kTabScan, VK_BACKTAB), Up(kTabScan, VK_BACKTAB),
                     Up(kShiftScan, VK_SHIFT)},
                    ">",
                    0,
                    '>',
                    0x34,
                    false},
        CaptureCase{"a virtual key past the name table",
                    IDC_HOTKEYS_FORWARD,
                    {Down(kPastTableScan, kPastTableKey), Up(kPastTableScan, kPastTableKey)},
                    "unknown",
                    1,
                    kPastTableKey,
                    kPastTableScan,
                    true}));

using KeysPageTest = NotebookTest;

// A release is swallowed without being taken; so is nothing else that the field does not look at.
TEST_F(KeysPageTest, AKeyReleaseIsSwallowedAndCapturesNothing) {
    WithNotebook([&](HWND dialog) {
        const HWND field = WinWindowFromID(Page(dialog, IDD_KEYS_PAGE), IDC_HOTKEYS_FORWARD);
        const MPARAM mp1 = MPFROMLONG(ULONG(KC_VIRTUALKEY | KC_SCANCODE | KC_KEYUP) | (ULONG(kF5Scan) << 24));
        EXPECT_EQ(LONGFROMMR(WinSendMsg(field, WM_CHAR, mp1, MPFROM2SHORT(0, VK_F5))), ULONG(TRUE));
        char text[16] = "";
        WinQueryWindowText(field, sizeof text, text);
        EXPECT_STREQ(text, ">");
        EXPECT_EQ(PageObject<KeysPage>(dialog, IDD_KEYS_PAGE).WorkingKeys().fwdScan, 0x34);
        Click(dialog, IDD_KEYS_PAGE, DID_CANCEL);
    });
}

TEST_F(KeysPageTest, EnableHotKeysSwitchesTheShiftBoxesAndKeyFields) {
    WithNotebook([&](HWND dialog) {
        const HWND page = Page(dialog, IDD_KEYS_PAGE);
        for (BOOL enabled : {FALSE, TRUE}) {
            Click(dialog, IDD_KEYS_PAGE, IDC_HOTKEYS_ENABLE);
            for (ULONG id : {IDC_HOTKEYS_SHIFT, IDC_HOTKEYS_CTRL, IDC_HOTKEYS_ALT, IDC_HOTKEYS_FORWARD,
                             IDC_HOTKEYS_REVERSE})
                EXPECT_EQ(WinIsWindowEnabled(WinWindowFromID(page, id)), enabled) << id;
        }
        Click(dialog, IDD_KEYS_PAGE, DID_CANCEL);
    });
}

TEST_F(KeysPageTest, OkHandsTheShiftFlagsAndScanCodesToDravhook) {
    WithNotebook([&](HWND dialog) {
        TurnTo(dialog, IDD_KEYS_PAGE);
        Click(dialog, IDD_KEYS_PAGE, IDC_HOTKEYS_ALT);
        const HWND page = Page(dialog, IDD_KEYS_PAGE);
        WinSetFocus(HWND_DESKTOP, WinWindowFromID(page, IDC_HOTKEYS_FORWARD));
        platform::sim::PressKey(kF5Scan, VK_F5);
        Settle();
        WinSetFocus(HWND_DESKTOP, WinWindowFromID(page, IDC_HOTKEYS_REVERSE));
        platform::sim::PressKey(kAScan, 0, 'a');
        Settle();
        Click(dialog, IDD_KEYS_PAGE, DID_OK);
    });
    const HotKeysRecord& keys = bar->settings.HotKeys;
    EXPECT_EQ(keys.fsShift, ULONG(KC_CTRL));
    EXPECT_EQ(keys.fwdKind, 1u);
    EXPECT_EQ(keys.fwdCode, VK_F5);
    EXPECT_EQ(keys.revKind, 0u);
    EXPECT_EQ(keys.revCode, 'a');
    EXPECT_EQ(hook.hotKeyFlags, ULONG(KC_CTRL));
    EXPECT_EQ(hook.hotKeyScan1, kF5Scan);
    EXPECT_EQ(hook.hotKeyScan2, kAScan);
    EXPECT_TRUE(hook.fHotKeys);
}

TEST_F(KeysPageTest, HotKeysSwitchedOffReachDravhook) {
    WithNotebook([&](HWND dialog) {
        Click(dialog, IDD_KEYS_PAGE, IDC_HOTKEYS_ENABLE);
        Click(dialog, IDD_KEYS_PAGE, DID_OK);
    });
    EXPECT_EQ(bar->settings.HotKeys.fEnabled, 0u);
    EXPECT_FALSE(hook.fHotKeys);
}

// Without a shift key the Keys page says so and keeps the hot keys (even switched off), while the pages
// before and after it are applied and the notebook closes.
TEST_F(KeysPageTest, NoShiftKeyIsRefusedAndTheOtherPagesApplyAllTheSame) {
    platform::sim::ClearMessageBoxes();
    const HotKeysRecord before = bar->settings.HotKeys;
    HWND keysPage = NULLHANDLE;
    WithNotebook([&](HWND dialog) {
        keysPage = Page(dialog, IDD_KEYS_PAGE);
        Click(dialog, IDD_LOCATION_PAGE, IDC_LOCATION_TOP);
        Click(dialog, IDD_KEYS_PAGE, IDC_HOTKEYS_CTRL);
        Click(dialog, IDD_KEYS_PAGE, IDC_HOTKEYS_ALT);
        Click(dialog, IDD_KEYS_PAGE, IDC_HOTKEYS_ENABLE);
        Click(dialog, IDD_GCP_PAGE, IDC_GCP_INDEX);
        Click(dialog, IDD_KEYS_PAGE, DID_OK);
    });
    const auto boxes = platform::sim::MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "At least one shift key must be selected.");
    EXPECT_EQ(boxes[0].style, ULONG(MB_OK | MB_ERROR));
    EXPECT_EQ(boxes[0].parent, HWND_DESKTOP);
    EXPECT_EQ(boxes[0].owner, keysPage);
    EXPECT_EQ(std::memcmp(&bar->settings.HotKeys, &before, sizeof before), 0);
    EXPECT_EQ(hook.hotKeyFlags, 0x30u);
    EXPECT_TRUE(hook.fHotKeys);
    EXPECT_EQ(bar->settings.taskListLocation, 1u);
    EXPECT_EQ(hook.location, 1u);
    EXPECT_EQ(bar->settings.fGCPIndex, 0u);
    EXPECT_FALSE(bar->fNotebookOpen);
}

// Stored codes shown without reading outside the name table, and kept as they are by Ok.
TEST_F(KeysPageTest, StoredVirtualKeysOutsideTheNamesAreShownSafelyAndKept) {
    struct Stored {
        USHORT code;
        const char* shown;
    };
    for (const Stored& s :
         {Stored{0, ""}, Stored{0x41, "BLK2"}, Stored{0x42, "unknown"}, Stored{0xFFFF, "unknown"}}) {
        SCOPED_TRACE(s.code);
        bar->settings.HotKeys.fwdKind = 1;
        bar->settings.HotKeys.fwdCode = s.code;
        WithNotebook([&](HWND dialog) {
            char text[16] = "x";
            WinQueryWindowText(WinWindowFromID(Page(dialog, IDD_KEYS_PAGE), IDC_HOTKEYS_FORWARD), sizeof text,
                               text);
            EXPECT_STREQ(text, s.shown);
            Click(dialog, IDD_KEYS_PAGE, DID_OK);
        });
        EXPECT_EQ(bar->settings.HotKeys.fwdKind, 1u);
        EXPECT_EQ(bar->settings.HotKeys.fwdCode, s.code);
    }
}

}  // namespace
}  // namespace settingstest
