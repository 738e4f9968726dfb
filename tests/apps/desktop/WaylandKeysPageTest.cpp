// The host on a headless sway of the test's own, in the test process: the Keys page of the bar's settings
// notebook says where the keys are bound and offers no key of its own.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "BarCommand.h"
#include "BarSocket.h"
#include "DesktopHost.h"
#include "PollUntil.h"
#include "QueueTest.h"
#include "RunningBar.h"
#include "SettingsNotebookDriver.h"
#include "SwaySession.h"
#include "WaylandKeysPage.h"
#include "platform/win.h"
#include "platform/win_dialogs.h"
#include "resources/dialog.h"

namespace {

constexpr auto kWait = std::chrono::seconds(20);
constexpr ULONG kKeyControls[] = {IDC_HOTKEYS_ENABLE, IDC_HOTKEYS_SHIFT,   IDC_HOTKEYS_CTRL,
                                  IDC_HOTKEYS_ALT,    IDC_HOTKEYS_FORWARD, IDC_HOTKEYS_REVERSE};

bool BarRuns() {
    for (HWND w = WinQueryWindow(HWND_DESKTOP, QW_TOP); w; w = WinQueryWindow(w, QW_NEXT)) {
        char className[32] = "";
        WinQueryClassName(w, sizeof className, className);
        if (std::strcmp(className, "DravlenMain") == 0) return true;
    }
    return false;
}

// The texts of the window's children.
std::vector<std::string> ChildTexts(HWND hwnd) {
    std::vector<std::string> texts;
    const HENUM henum = WinBeginEnumWindows(hwnd);
    while (const HWND child = WinGetNextWindow(henum)) {
        char text[256] = "";
        WinQueryWindowText(child, sizeof text, text);
        texts.emplace_back(text);
    }
    WinEndEnumWindows(henum);
    return texts;
}

class WaylandKeysPageTest : public testsupport::QueueTest<> {
  protected:
    void SetUp() override {
        if (!sway_.Started()) GTEST_SKIP() << "no headless sway: " << sway_.Why();
        sway_.ExportClientEnvironment();
        setenv("DRAVLEN_MODULE_PATH", MODULE_FOLDER, 1);
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        QueueTest::SetUp();
        host::HostOptions options;
        options.presenter = host::Presenter::NativeWayland;
        options.profilePath = (folder_ / "profile.db").string();
        host_ = std::thread([options] { host::DesktopHost(options).Run(); });
    }

    void TearDown() override {
        if (!host_.joinable()) return;
        std::string whyNot;
        EXPECT_TRUE(host::SendBarSocketCommand(host::BarCommand::Quit, whyNot)) << whyNot;
        host_.join();
        QueueTest::TearDown();
    }

    const std::filesystem::path folder_ = std::filesystem::path(RUNS_FOLDER) / "wayland-keys-page";
    SwaySession sway_;
    std::thread host_;
};

TEST_F(WaylandKeysPageTest, SaysWhereTheKeysAreBoundAndItsKeyControlsAreDisabled) {
    ASSERT_TRUE(PollUntil(BarRuns, kWait)) << "the bar did not start";
    host::OpenRunningBarSettings();
    ASSERT_TRUE(PollUntil([] { return host::FindSettingsDialog() != NULLHANDLE; }, kWait));
    const HWND page = host::TurnTo(host::FindSettingsDialog(), IDD_KEYS_PAGE);
    ASSERT_NE(page, NULLHANDLE);
    for (const ULONG id : kKeyControls)
        EXPECT_FALSE(WinIsWindowEnabled(WinWindowFromID(page, id))) << "control " << id << " is enabled";
    const std::vector<std::string> texts = ChildTexts(page);
    EXPECT_NE(std::find(texts.begin(), texts.end(), host::kCompositorKeysNote), texts.end())
        << "the page does not say where the keys are bound";
    WinPostMsg(host::FindSettingsDialog(), WM_COMMAND, MPFROMSHORT(DID_CANCEL), nullptr);
}

}  // namespace
