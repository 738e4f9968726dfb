#include "BarTest.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <map>

#include "RecordingWindow.h"
#include "TestFrames.h"
#include "platform/dos_module.h"
#include "platform/prf.h"
#include "platform/sim.h"
#include "platform/win_menus.h"
#include "platform/win_system.h"
#include "tasks/Ini.h"

namespace bartest {

namespace {

constexpr LONG kDefaultScreenWidth = 1024;
constexpr LONG kDefaultScreenHeight = 768;
constexpr ULONG kAgentId = 1;
#if DRAVLEN_BUILD_2X
constexpr char kResourceModule[] = "DravlenResourceModule2x";
#else
constexpr char kResourceModule[] = "DravlenResourceModule";
#endif

std::map<HWND, PFNWP> recordedProcs;
testsupport::MessageLog* recordingLog = nullptr;

MRESULT RecordingProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    recordingLog->Add(hwnd, msg, mp1, mp2);
    return recordedProcs.at(hwnd)(hwnd, msg, mp1, mp2);
}

void RemoveEverySwitchEntry(HAB hab) {
    const ULONG n = WinQuerySwitchList(hab, nullptr, 0);
    std::vector<BYTE> buffer(4 + n * sizeof(SWENTRY));
    const ULONG got =
        WinQuerySwitchList(hab, reinterpret_cast<PSWBLOCK>(buffer.data()), static_cast<ULONG>(buffer.size()));
    const auto* records = reinterpret_cast<const SWENTRY*>(buffer.data() + 4);
    for (ULONG i = 0; i < got; ++i) WinRemoveSwitchEntry(records[i].hswitch);
}

}  // namespace

void BarTest::SetUp() {
    platform::sim::UseVirtualClock(true, 1000);
    profilePath = ::testing::TempDir() + "bar_profile_" + std::to_string(::getpid()) + ".db";
    std::remove(profilePath.c_str());
    PrfSetUserProfilePath(profilePath.c_str());
    hab = WinInitialize(0);
    hmq = WinCreateMsgQueue(hab, 100);
    taskstest::RegisterTestFrameClasses(hab);
    testsupport::RegisterRecorder(hab, log);
    char failName[260] = "";
    ASSERT_EQ(DosLoadModule(failName, sizeof failName, kResourceModule, &hmodResources), NO_ERROR);
    hwndAgent = testsupport::CreateRecorder(HWND_OBJECT, kAgentId, 0, 0, 0, 0, 0);
    log.Ignore({WM_PAINT, WM_CREATE, WM_DESTROY, WM_ADJUSTWINDOWPOS, WM_WINDOWPOSCHANGED, WM_MOVE, WM_SIZE,
                WM_SHOW});
    log.Clear();
}

void BarTest::TearDown() {
    DeleteBar();
    for (HWND hwnd : windows) WinDestroyWindow(hwnd);
    recordedProcs.clear();
    RemoveEverySwitchEntry(hab);
    taskstest::ForgetFrames();
    WinDestroyWindow(hwndAgent);
    DosFreeModule(hmodResources);
    log.Clear();
    WinDestroyMsgQueue(hmq);
    WinTerminate(hab);
    SetScreen(kDefaultScreenWidth, kDefaultScreenHeight);
    PrfSetUserProfilePath(nullptr);
    std::remove(profilePath.c_str());
    platform::sim::UseVirtualClock(false);
}

void BarTest::SetScreen(LONG cx, LONG cy) {
    WinSetSysValue(HWND_DESKTOP, SV_CXSCREEN, cx);
    WinSetSysValue(HWND_DESKTOP, SV_CYSCREEN, cy);
}

void BarTest::WriteProfile(const char* key, const void* data, ULONG size) {
    ASSERT_TRUE(PrfWriteProfileData(HINI_USERPROFILE, kIniApplication, key, data, size));
}

ULONG BarTest::ReadProfileLong(const char* key) {
    ULONG value = 0xDEADBEEF;
    EXPECT_TRUE(IniRead(key, &value, sizeof value)) << key;
    return value;
}

BarWindow& BarTest::MakeBar() {
    bar = new BarWindow(hmodResources, hwndAgent);
    Settle();
    log.Clear();
    return *bar;
}

void BarTest::DeleteBar() {
    delete bar;
    bar = nullptr;
}

HSWITCH BarTest::AddProgram(const char* title) {
    taskstest::FrameShape shape;
    shape.text = title;
    const HWND hwnd = taskstest::CreateFrame(shape);
    windows.push_back(hwnd);
    return taskstest::AddSwitchEntry(hwnd, title);
}

void BarTest::AddPrograms(ULONG count) {
    for (ULONG i = 0; i < count; ++i) AddProgram(("Program " + std::to_string(i)).c_str());
}

HWND BarTest::ProgramFrame(HSWITCH hswitch) {
    SWCNTRL entry{};
    WinQuerySwitchEntry(hswitch, &entry);
    return entry.hwnd;
}

void BarTest::RemoveProgram(HSWITCH hswitch) {
    const HWND hwnd = ProgramFrame(hswitch);
    WinRemoveSwitchEntry(hswitch);
    std::erase(windows, hwnd);
    WinDestroyWindow(hwnd);
}

void BarTest::PostToBar(ULONG msg, ULONG mp1, ULONG mp2) {
    WinPostMsg(bar->Window(), msg, MPFROMLONG(mp1), MPFROMLONG(mp2));
    Settle();
}

void BarTest::Record(HWND hwnd) {
    recordingLog = &log;
    recordedProcs[hwnd] = WinSubclassWindow(hwnd, RecordingProc);
}

std::vector<SysCommand> BarTest::TakeSysCommands() {
    std::vector<SysCommand> commands;
    for (const testsupport::LoggedMessage& m : log.Take()) {
        if (m.msg == WM_SYSCOMMAND)
            commands.push_back({m.hwnd, LONGFROMMP(m.mp1), LONGFROMMP(m.mp2)});
        else
            log.Add(m.hwnd, m.msg, m.mp1, m.mp2, m.origin);
    }
    return commands;
}

std::vector<testsupport::LoggedMessage> BarTest::TakeLog() {
    std::vector<testsupport::LoggedMessage> taken = log.Take();
    std::erase_if(taken, [](const testsupport::LoggedMessage& m) {
        return m.msg < WM_USER && m.msg != WM_CLOSE && m.msg != WM_COMMAND && m.msg != MM_ENDMENUMODE &&
               m.msg != WM_ACTIVATE;
    });
    return taken;
}

void BarTest::Settle() {
    ASSERT_TRUE(platform::sim::RunUntilIdle());
}

}  // namespace bartest
