// DRAVLEN as the desktop loads it: the class registered from the module by its class-creation export, and
// the real bar on the bar thread, stopped cleanly and after a fault in one of its handlers.
#include <gtest/gtest.h>
#include <unistd.h>

#include "HardwareFaults.h"
#include "ModuleHost.h"
#include "hook/HookShared.h"
#include "platform/dos_module.h"
#include "platform/prf.h"
#include "platform/sim.h"
#include "platform/sim_msgbox.h"
#include "platform/win.h"

namespace {

constexpr ULONG WM_TEST_FAULT = WM_USER + 300;
// Holds the procedure that WinSubclassWindow replaced, so that FaultingBarProc can hand it the
// bar's ordinary messages.
PFNWP barProc = nullptr;

// Put in front of the bar's own procedure: faults inside the bar's message handling when asked.
MRESULT FaultingBarProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    if (msg == WM_TEST_FAULT) testsupport::WriteToForbiddenAddress();
    return barProc(hwnd, msg, mp1, mp2);
}

class DravlenModuleTest : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::sim::EchoMessageBoxes(false);
        platform::sim::ClearMessageBoxes();
    }
    // The process id keeps test programs that run at the same time from sharing a profile. The
    // member is constructed before SetUp runs, so a message box raised while the host is built is
    // cleared there and not counted by a test.
    ModuleHost host{::testing::TempDir() + "wps_module_" + std::to_string(::getpid()) + ".db"};
};

// Gives 0 both for a key that is absent and for a failed query, so the tests read 0 as "not
// written yet".
ULONG ProfileSize(PCSZ key) {
    ULONG size = 0;
    return PrfQueryProfileSize(HINI_USERPROFILE, "Dravlen_KVW", key, &size) ? size : 0;
}

TEST_F(DravlenModuleTest, ClassComesFromTheModule) {
    ASSERT_TRUE(host.registered);
    HMODULE hmod = NULLHANDLE;
    ASSERT_EQ(DosQueryModuleHandle("DRAVLEN", &hmod), 0u);
    PFN newClass = nullptr;
    ASSERT_EQ(DosQueryProcAddr(hmod, 1, nullptr, &newClass), 0u);
    // The host has registered the class already, so the creation export must return that same
    // class object and not a second one.
    EXPECT_EQ(reinterpret_cast<SOMNEWCLASS>(newClass)(1, 2), somFindClass(somIdFromString("Dravlen")));
    ICONINFO info{};
    wpclsQueryIconData(somGetClass(host.object), &info);
    EXPECT_EQ(info.hmod, hmod);
    EXPECT_NE(wpQueryIcon(host.object), NULLHANDLE);
}

TEST_F(DravlenModuleTest, CloseStopsTheBarWhichRemovesItsHooksAndWritesItsSettings) {
    const HWND frame = host.OpenAndWaitForBar();
    ASSERT_NE(frame, NULLHANDLE);
    const HWND bar = host.BarWindow();
    char name[32] = {};
    WinQueryClassName(bar, sizeof name, name);
    EXPECT_STREQ(name, "DravlenMain");
    // The host starts from a deleted profile, so 0 here shows that the 4 bytes found after the
    // close were written by this run of the bar.
    EXPECT_EQ(ProfileSize("taskListLocation"), 0u);

    WinSendMsg(frame, WM_CLOSE, nullptr, nullptr);
    EXPECT_FALSE(WinIsWindow(host.hab, frame));
    EXPECT_FALSE(WinIsWindow(host.hab, bar));
    EXPECT_FALSE(SharedHookState().fInputHookSet);
    EXPECT_EQ(ProfileSize("taskListLocation"), 4u);
    EXPECT_TRUE(platform::sim::MessageBoxes().empty());
}

TEST_F(DravlenModuleTest, AccessViolationInABarHandlerIsReportedAndTheBarDeleted) {
    const HWND frame = host.OpenAndWaitForBar();
    ASSERT_NE(frame, NULLHANDLE);
    const HWND bar = host.BarWindow();
    barProc = WinSubclassWindow(bar, FaultingBarProc);
    // Posted, because the bar belongs to another thread: the fault has to happen while that thread
    // dispatches its own messages, and this thread must stay free to dispatch.
    WinPostMsg(bar, WM_TEST_FAULT, nullptr, nullptr);
    host.DispatchUntilDestroyed(frame);

    const auto boxes = platform::sim::MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Dravlen");
    EXPECT_TRUE(boxes[0].text.starts_with("Access violation in dravlen thread.\rModule = WPS_MODULE_TESTS\r"))
        << boxes[0].text;
    // The address is printed in hexadecimal: the write goes to 0x10, hence "10".
    EXPECT_NE(boxes[0].text.find("\rFault address = 10\r"), std::string::npos);
    EXPECT_FALSE(WinIsWindow(host.hab, bar));
    EXPECT_FALSE(SharedHookState().fInputHookSet);
    // The settings were still written, so the bar was properly deleted after the fault and not
    // just abandoned.
    EXPECT_EQ(ProfileSize("taskListLocation"), 4u);
    EXPECT_EQ(wpFindUseItem(host.object, USAGE_OPENVIEW, nullptr), nullptr);

    // A second open succeeds only if the failure left no open view or running bar behind.
    const HWND again = host.OpenAndWaitForBar();
    ASSERT_NE(again, NULLHANDLE);
    EXPECT_NE(host.BarWindow(), bar);
    WinSendMsg(again, WM_CLOSE, nullptr, nullptr);
    EXPECT_FALSE(WinIsWindow(host.hab, again));
    EXPECT_EQ(platform::sim::MessageBoxes().size(), 1u);
}

}  // namespace
