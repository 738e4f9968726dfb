/*
 * Builds and takes down the desktop each scenario runs on. SetUp turns on the virtual clock and
 * selects a private profile before it creates the message queue, the Window List, the agent window
 * and the program frames, whose client areas ClientProc paints and closes. TearDown releases the
 * windows first, then the queue and anchor block they depend on, and restores the default profile
 * and clock last.
 */
#include "ScenarioDesktop.h"

#include <unistd.h>

#include <cstdio>

#include "platform/dos_module.h"
#include "platform/gpi.h"
#include "platform/gpi_colors.h"
#include "platform/prf.h"
#include "platform/shell_host.h"
#include "platform/win_frame.h"

namespace scenario {
namespace {

constexpr char kClientClass[] = "ScenarioClient";

// A program closes by destroying its frame when asked to.
MRESULT ClientProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    if (msg == WM_CLOSE) {
        // The client is a child of the frame, so destroying the parent removes both.
        WinDestroyWindow(WinQueryWindow(hwnd, QW_PARENT));
        return nullptr;
    }
    if (msg == WM_PAINT) {
        RECTL rcl{};
        const HPS hps = WinBeginPaint(hwnd, NULLHANDLE, &rcl);
        WinFillRect(hps, &rcl, CLR_WHITE);
        WinEndPaint(hps);
        return nullptr;
    }
    return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

}  // namespace

void ScenarioDesktop::SetUp() {
    platform::sim::UseVirtualClock(true, 1000);
    // The process id keeps test programs running at once out of each other's profile.
    profilePath = ::testing::TempDir() + "scenario_profile_" + std::to_string(::getpid()) + ".db";
    std::remove(profilePath.c_str());
    PrfSetUserProfilePath(profilePath.c_str());
    hab = WinInitialize(0);
    hmq = WinCreateMsgQueue(hab, 0);
    // A failed assertion skips the scenario but TearDown still runs, with later handles still
    // NULLHANDLE.
    ASSERT_TRUE(platform::shell::StartWindowList());
    char failName[260] = "";
    ASSERT_EQ(DosLoadModule(failName, sizeof failName, "DravlenResourceModule", &hmodResources), NO_ERROR);
    WinRegisterClass(hab, kClientClass, ClientProc, 0, 0);
    testsupport::RegisterRecorder(hab, log);
    hwndAgent = testsupport::CreateRecorder(HWND_OBJECT, 1, 0, 0, 0, 0, 0);
    for (ULONG i = 0; i < kPrograms; ++i) {
        ULONG flags = FCF_STANDARD;
        HWND client = NULLHANDLE;
        frames[i] =
            WinCreateStdWindow(HWND_DESKTOP, 0, &flags, kClientClass, kTitles[i], 0, NULLHANDLE, 0, &client);
        // Frames cascade up and right, each activated in turn: the last, i = 4, lands at 560, 380.
        WinSetWindowPos(frames[i], HWND_TOP, 80 + 120 * LONG(i), 140 + 60 * LONG(i), 420, 300,
                        SWP_MOVE | SWP_SIZE | SWP_SHOW | SWP_ZORDER | SWP_ACTIVATE);
    }
}

void ScenarioDesktop::TearDown() {
    for (HWND frame : frames) WinDestroyWindow(frame);
    WinDestroyWindow(hwndAgent);
    platform::shell::StopWindowList();
    DosFreeModule(hmodResources);
    WinDestroyMsgQueue(hmq);
    WinTerminate(hab);
    PrfSetUserProfilePath(nullptr);
    std::remove(profilePath.c_str());
    platform::sim::UseVirtualClock(false);
}

}  // namespace scenario
