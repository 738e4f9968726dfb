#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "TextPageFontRecord.h"
#include "platform/gpi.h"
#include "platform/sim_fontdlg.h"
#include "platform/win.h"
#include "platform/win_fontdlg.h"

namespace {

using platform::sim::FontDialogAnswer;

class FontDialogTest : public ::testing::Test {
  protected:
    void SetUp() override { platform::sim::ClearFontDialogs(); }
    TextPageFontRecord record;
    char (&family)[32] = record.family;
    FONTDLG& dlg = record.dlg;
};

TEST_F(FontDialogTest, StartsFromTheRecordAndListsInstalledFamiliesAndSizes) {
    EXPECT_EQ(dlg.fl, 0x81u);
    WinFontDlg(HWND_DESKTOP, 5, &dlg);
    const auto shown = platform::sim::FontDialogs();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].owner, 5u);
    EXPECT_EQ(shown[0].family, "Tms Rmn");
    EXPECT_EQ(shown[0].pointSize, 10);
    EXPECT_EQ(shown[0].selection, FATTR_SEL_BOLD);
    for (const char* face : {"Courier", "Helv", "Tms Rmn"}) {
        EXPECT_NE(std::find(shown[0].families.begin(), shown[0].families.end(), face),
                  shown[0].families.end())
            << face;
    }
    EXPECT_TRUE(std::is_sorted(shown[0].families.begin(), shown[0].families.end()));
    EXPECT_GT(shown[0].families.size(), 3u);  // fontconfig's own families, Liberation among them
    EXPECT_EQ(shown[0].sizes, (std::vector<LONG>{8, 9, 10, 11, 12, 14, 18, 24}));
}

struct AnswerCase {
    const char* name;
    bool queue;
    FontDialogAnswer answer;
    ULONG result;
    const char* family;
    SHORT points;
    ULONG style;
};

class FontDialogAnswers : public FontDialogTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(FontDialogAnswers, ChoiceIsWrittenIntoTheRecord) {
    const AnswerCase& c = GetParam();
    if (c.queue) platform::sim::QueueFontDialogAnswer(c.answer);
    EXPECT_EQ(WinFontDlg(HWND_DESKTOP, 5, &dlg), c.result);
    EXPECT_EQ(static_cast<ULONG>(dlg.lReturn), c.result);
    EXPECT_STREQ(family, c.family);
    EXPECT_EQ(FIXEDINT(dlg.fxPointSize), c.points);
    if (c.result == DID_OK) {
        EXPECT_EQ(dlg.flStyle, c.style);
        EXPECT_EQ(dlg.fAttrs.fsSelection, c.style);
        EXPECT_EQ(dlg.usWeight, FWEIGHT_NORMAL);
        EXPECT_STREQ(dlg.fAttrs.szFacename, c.family);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FontDialogAnswers,
    ::testing::Values(
        AnswerCase{"TwelvePointItalic",
                   true,
                   {DID_OK, "Tms Rmn", 12, FATTR_SEL_ITALIC},
                   DID_OK,
                   "Tms Rmn",
                   12,
                   FATTR_SEL_ITALIC},
        AnswerCase{"FamilyMatchedByName",
                   true,
                   {DID_OK, "courier", 0, FATTR_SEL_BOLD},
                   DID_OK,
                   "Courier",
                   10,
                   FATTR_SEL_BOLD},
        AnswerCase{"UnlistedFamilyKept", true, {DID_OK, "No Such Face", 8, 0}, DID_OK, "Tms Rmn", 8, 0},
        AnswerCase{"CancelLeavesTheRecord",
                   true,
                   {DID_CANCEL, "Helv", 24, FATTR_SEL_ITALIC},
                   DID_CANCEL,
                   "Tms Rmn",
                   10,
                   0},
        AnswerCase{"NoAnswerKeepsTheStartingFont", false, {}, DID_OK, "Tms Rmn", 10, FATTR_SEL_BOLD}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FontDialogTest, FamilyIsCutToItsBufferAndARecordWithoutBufferIsRefused) {
    dlg.usFamilyBufLen = 4;
    platform::sim::QueueFontDialogAnswer({DID_OK, "Helv", 9, 0});
    EXPECT_EQ(WinFontDlg(HWND_DESKTOP, 5, &dlg), DID_OK);
    EXPECT_STREQ(family, "Hel");
    dlg.pszFamilyname = nullptr;
    EXPECT_EQ(WinFontDlg(HWND_DESKTOP, 5, &dlg), DID_ERROR);
}

}  // namespace
