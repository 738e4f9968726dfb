// The font dialog as a real modal window, when someone sees the screen: keys and clicks made while its loop
// runs, and what the record holds afterwards.
#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "SettingsControlFixture.h"
#include "TestPictures.h"
#include "TextPageFontRecord.h"
#include "platform/sim_fontdlg.h"
#include "platform/sim_msgbox.h"
#include "platform/win_controls.h"
#include "platform/win_dialogs.h"
#include "platform/win_fontdlg.h"
#include "platform/win_input.h"
#include "platform/win_listbox.h"
#include "platform/win_presparams.h"

namespace settingstest {
namespace {

namespace sim = platform::sim;

constexpr ULONG kDrive = WM_USER + 1;

class FontDialogWindowTest : public SettingsControlTest {
  protected:
    void SetUp() override {
        SettingsControlTest::SetUp();
        sim::SetScreenShown(true);
        sim::ClearFontDialogs();
    }
    void TearDown() override {
        SetHandler(owner, nullptr);
        sim::SetScreenShown(false);
        SettingsControlTest::TearDown();
    }

    // Runs the dialog; `drive` gets the dialog window inside the dialog's loop and acts on it.
    ULONG RunDialog(std::function<void(HWND)> drive) {
        SetHandler(owner, [&](HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
            if (msg != kDrive) return WinDefWindowProc(hwnd, msg, mp1, mp2);
            dialog = WinQueryActiveWindow(HWND_DESKTOP);
            drive(dialog);
            return MRESULT(nullptr);
        });
        WinPostMsg(owner, kDrive, nullptr, nullptr);
        return WinFontDlg(HWND_DESKTOP, owner, &dlg);
    }

    // The dialog's children of class `cls` (with `text`, unless it is empty), in z-order.
    std::vector<HWND> Children(const char* cls, const std::string& text = "") {
        std::vector<HWND> found;
        char name[32];
        char itemText[64];
        for (HWND w = WinQueryWindow(dialog, QW_TOP); w; w = WinQueryWindow(w, QW_NEXT)) {
            WinQueryClassName(w, sizeof name, name);
            WinQueryWindowText(w, sizeof itemText, itemText);
            if (std::strcmp(name, cls) == 0 && (text.empty() || text == itemText)) found.push_back(w);
        }
        return found;
    }
    HWND FindChild(const char* cls, const std::string& text) {
        const std::vector<HWND> found = Children(cls, text);
        EXPECT_EQ(found.size(), 1u) << cls << " \"" << text << "\"";
        return found.empty() ? NULLHANDLE : found.front();
    }

    void ClickCenter(HWND hwnd) {
        RECTL rc;
        WinQueryWindowRect(hwnd, &rc);
        ClickAt(hwnd, rc.xRight / 2, rc.yTop / 2);
    }

    TextPageFontRecord record;
    char (&family)[32] = record.family;
    FONTDLG& dlg = record.dlg;
    HWND dialog = NULLHANDLE;
};

struct Stroke {
    USHORT vk;
    USHORT ch;
    bool alt = false;
};

struct KeyCase {
    const char* name;
    std::vector<Stroke> strokes;
    ULONG result;
    const char* family;
    SHORT points;
    ULONG style;
};

class FontDialogKeys : public FontDialogWindowTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(FontDialogKeys, KeysChooseTheFont) {
    const KeyCase& c = GetParam();
    const ULONG result = RunDialog([&](HWND) {
        for (const Stroke& s : c.strokes) {
            if (s.alt) sim::PressKey(0x38, VK_ALT);
            sim::PressKey(0x40, s.vk, s.ch);
            sim::ReleaseKey(0x40, s.vk, s.ch);
            if (s.alt) sim::ReleaseKey(0x38, VK_ALT);
            sim::RunUntilIdle();
        }
    });
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(static_cast<ULONG>(dlg.lReturn), c.result);
    EXPECT_STREQ(family, c.family);
    EXPECT_EQ(FIXEDINT(dlg.fxPointSize), c.points);
    EXPECT_EQ(dlg.flStyle, c.style);
    EXPECT_FALSE(WinIsWindow(hab, dialog));
    EXPECT_TRUE(sim::FontDialogs().empty());
}

const Stroke kEnter{VK_NEWLINE, '\r'};
const Stroke kTab{VK_TAB, 0};

INSTANTIATE_TEST_SUITE_P(
    Keys, FontDialogKeys,
    ::testing::Values(
        KeyCase{"EnterKeepsTheStartingFont", {kEnter}, DID_OK, "Tms Rmn", 10, FATTR_SEL_BOLD},
        KeyCase{"EscCancels", {{VK_DOWN, 0}, {VK_ESC, 0}}, DID_CANCEL, "Tms Rmn", 10, 0},
        KeyCase{"LettersStepThroughFamilies",
                {{0, 'l'}, {0, 'L'}, kEnter},
                DID_OK,
                "Liberation Sans",
                10,
                FATTR_SEL_BOLD},
        KeyCase{"TabToTheSizesAndDown", {kTab, {VK_DOWN, 0}, kEnter}, DID_OK, "Tms Rmn", 11, FATTR_SEL_BOLD},
        KeyCase{"MnemonicTogglesAStyle",
                {{0, 'i', true}, {0, 'b', true}, kEnter},
                DID_OK,
                "Tms Rmn",
                10,
                FATTR_SEL_ITALIC}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FontDialogWindowTest, PointerChoosesSizeAndStyleAndTheSampleFollows) {
    char sampleFont[64] = {};
    const ULONG result = RunDialog([&](HWND) {
        const std::vector<HWND> lists = Children(WC_LISTBOX);  // families, then sizes
        ASSERT_EQ(lists.size(), 2u);
        HWND sizes = lists[1];
        RECTL rc;
        WinQueryWindowRect(sizes, &rc);
        ClickAt(sizes, 10, rc.yTop - 8);  // the first size, 8
        ClickCenter(FindChild(WC_BUTTON, "~Underscore"));
        HWND sample = FindChild(WC_STATIC, "abcdABCD");
        WinQueryPresParam(sample, PP_FONTNAMESIZE, 0, nullptr, sizeof sampleFont, sampleFont, QPF_NOINHERIT);
        const std::string png = testsupport::PicturePath("FontDialogWindow.png");
        EXPECT_TRUE(sim::WriteWindowPng(dialog, png.c_str()));
        ClickCenter(WinWindowFromID(dialog, DID_OK));
    });
    EXPECT_EQ(result, DID_OK);
    EXPECT_STREQ(sampleFont, "8.Tms Rmn.Underscore.Bold");
    EXPECT_EQ(FIXEDINT(dlg.fxPointSize), 8);
    EXPECT_EQ(dlg.flStyle, ULONG(FATTR_SEL_UNDERSCORE | FATTR_SEL_BOLD));
    EXPECT_EQ(dlg.fAttrs.fsSelection, FATTR_SEL_UNDERSCORE | FATTR_SEL_BOLD);
}

TEST_F(FontDialogWindowTest, CentredOnItsOwnerAndOwnerDisabledWhileItRuns) {
    RECTL box{};
    BOOL ownerEnabled = TRUE;
    RunDialog([&](HWND hwnd) {
        WinQueryWindowRect(hwnd, &box);
        WinMapWindowPoints(hwnd, HWND_DESKTOP, reinterpret_cast<PPOINTL>(&box), 2);
        ownerEnabled = WinIsWindowEnabled(owner);
        sim::PressKey(0x01, VK_ESC);
        sim::ReleaseKey(0x01, VK_ESC);
        sim::RunUntilIdle();
    });
    EXPECT_FALSE(ownerEnabled);
    EXPECT_TRUE(WinIsWindowEnabled(owner));
    const LONG cx = box.xRight - box.xLeft;
    const LONG cy = box.yTop - box.yBottom;
    EXPECT_EQ(box.xLeft, std::max<LONG>(0, (10 + 410 - cx) / 2));
    EXPECT_EQ(box.yBottom, std::max<LONG>(0, (10 + 310 - cy) / 2));
}

}  // namespace
}  // namespace settingstest
