// The two DRAVLEN modules load by name as the desktop loads them, each with the bar and its resources in it.
#include <gtest/gtest.h>

#include "platform/dos_module.h"
#include "platform/resources.h"
#include "resources/dialog.h"

namespace {

class DravlenModule : public ::testing::TestWithParam<const char*> {};

TEST_P(DravlenModule, LoadsWithTheBarsResources) {
    char failName[260] = "";
    HMODULE hmod = NULLHANDLE;
    ASSERT_EQ(DosLoadModule(failName, sizeof failName, GetParam(), &hmod), NO_ERROR) << failName;
    EXPECT_NE(platform::FindMenuResource(hmod, IDM_BAR_MENU), nullptr);
    EXPECT_NE(platform::FindPointerResource(hmod, IDP_ARROW_LEFT), nullptr);
    EXPECT_NE(platform::FindDialogResource(hmod, IDD_CYCLE), nullptr);
    DosFreeModule(hmod);
}

INSTANTIATE_TEST_SUITE_P(Bar, DravlenModule, ::testing::Values("Dravlen", "Dravlen2x"));

}  // namespace
