// The GCP page's two switches and the About page's version line of each build.
#include <gmock/gmock.h>

#include "NotebookTest.h"

namespace settingstest {
namespace {

using GcpPageTest = NotebookTest;

TEST_F(GcpPageTest, BothSwitchesOpenOnAndOkStoresWhatWasChanged) {
    WithNotebook([&](HWND dialog) {
        EXPECT_EQ(Checked(dialog, IDD_GCP_PAGE, IDC_GCP_MESSAGES), 1u);
        EXPECT_EQ(Checked(dialog, IDD_GCP_PAGE, IDC_GCP_INDEX), 1u);
        Click(dialog, IDD_GCP_PAGE, IDC_GCP_MESSAGES);
        Click(dialog, IDD_GCP_PAGE, DID_OK);
    });
    EXPECT_EQ(bar->settings.fGCPMsg, 0u);
    EXPECT_EQ(bar->settings.fGCPIndex, 1u);
    WithNotebook([&](HWND dialog) {
        EXPECT_EQ(Checked(dialog, IDD_GCP_PAGE, IDC_GCP_MESSAGES), 0u);
        Click(dialog, IDD_GCP_PAGE, IDC_GCP_INDEX);
        Click(dialog, IDD_GCP_PAGE, DID_CANCEL);
    });
    EXPECT_EQ(bar->settings.fGCPIndex, 1u);
}

using AboutPageTest = NotebookTest;

TEST_F(AboutPageTest, ShowsTheVersionLineOfItsBuild) {
#if DRAVLEN_BUILD_2X
    constexpr std::string_view kExpected = "Version 2.62 (OS2 2.X version)";
#else
    constexpr std::string_view kExpected = "Version 2.62 (Warp version)";
#endif
    WithNotebook([&](HWND dialog) {
        std::vector<std::string> texts;
        const HWND page = Page(dialog, IDD_ABOUT_PAGE);
        for (HWND w = WinQueryWindow(page, QW_TOP); w; w = WinQueryWindow(w, QW_NEXT)) {
            char text[64] = "";
            WinQueryWindowText(w, sizeof text, text);
            texts.emplace_back(text);
        }
        EXPECT_THAT(texts, ::testing::Contains(std::string(kExpected)));
        EXPECT_THAT(texts, ::testing::Contains(std::string("Dravlen for OS/2")));
        Click(dialog, IDD_ABOUT_PAGE, DID_CANCEL);
    });
}

}  // namespace
}  // namespace settingstest
