#include "TasksTest.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "platform/prf.h"
#include "platform/sim.h"
#include "tasks/Ini.h"
#include "tasks/TaskListContext.h"

namespace taskstest {

void TasksTest::SetUp() {
    profilePath = ::testing::TempDir() + "tasks_profile_" + std::to_string(::getpid()) + ".db";
    std::remove(profilePath.c_str());
    PrfSetUserProfilePath(profilePath.c_str());
    RecordingTest::SetUp();
    RegisterTestFrameClasses(hab);
}

void TasksTest::TearDown() {
    TaskListContext::Release();
    for (HWND hwnd : windows) WinDestroyWindow(hwnd);
    const ULONG n = WinQuerySwitchList(hab, nullptr, 0);
    std::vector<BYTE> buffer(4 + n * sizeof(SWENTRY));
    auto* block = reinterpret_cast<PSWBLOCK>(buffer.data());
    const ULONG got = WinQuerySwitchList(hab, block, static_cast<ULONG>(buffer.size()));
    const auto* records = reinterpret_cast<const SWENTRY*>(buffer.data() + 4);
    for (ULONG i = 0; i < got; ++i) WinRemoveSwitchEntry(records[i].hswitch);
    ForgetFrames();
    RecordingTest::TearDown();
    PrfSetUserProfilePath(nullptr);
    std::remove(profilePath.c_str());
}

HWND TasksTest::Frame(const FrameShape& shape) {
    const HWND hwnd = CreateFrame(shape);
    windows.push_back(hwnd);
    return hwnd;
}

HSWITCH TasksTest::AddEntry(HWND hwnd, const char* title, ULONG visibility, ULONG jump, ULONG progType,
                            HPOINTER icon) {
    return AddSwitchEntry(hwnd, title, visibility, jump, progType, icon);
}

HSWITCH TasksTest::AddProgram(const char* title, ULONG progType) {
    FrameShape shape;
    shape.text = title;
    return AddEntry(Frame(shape), title, SWL_VISIBLE, SWL_JUMPABLE, progType);
}

SWCNTRL TasksTest::QueryEntry(HSWITCH hswitch) {
    SWCNTRL entry{};
    EXPECT_EQ(WinQuerySwitchEntry(hswitch, &entry), NO_ERROR);
    return entry;
}

void TasksTest::WriteProfile(const char* key, const void* data, ULONG size) {
    ASSERT_TRUE(PrfWriteProfileData(HINI_USERPROFILE, kIniApplication, key, data, size));
}

}  // namespace taskstest
