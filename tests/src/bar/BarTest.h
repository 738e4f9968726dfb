// Fixture of the bar tests: the test thread is the bar thread (anchor block, queue, virtual clock), the user
// profile is a file of the test's own, the agent window is a recorder, and DRAVHOOK is the real module,
// loaded by name as the bar loads it. The resources come from a module that holds them as DRAVLEN does.
// Programs are real frames with switch entries.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HookShared.h"
#include "MessageLog.h"
#include "bar/BarWindow.h"
#include "platform/shl.h"

namespace bartest {

struct SysCommand {
    HWND hwnd;
    ULONG mp1;
    ULONG mp2;
    bool operator==(const SysCommand&) const = default;
};

class BarTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // The screen the next bar is built for.
    void SetScreen(LONG cx, LONG cy);
    void WriteProfile(const char* key, const void* data, ULONG size);
    void WriteProfileLong(const char* key, ULONG value) { WriteProfile(key, &value, sizeof value); }
    ULONG ReadProfileLong(const char* key);

    BarWindow& MakeBar();
    void DeleteBar();
    // A visible frame titled `title` with its switch entry.
    HSWITCH AddProgram(const char* title);
    void AddPrograms(ULONG count);
    HWND ProgramFrame(HSWITCH hswitch);
    void RemoveProgram(HSWITCH hswitch);

    // Posts to the bar as DRAVHOOK does and lets every queue settle.
    void PostToBar(ULONG msg, ULONG mp1 = 0, ULONG mp2 = 0);
    void Settle();
    // Logs every message the window gets from now on, before its own procedure handles it.
    void Record(HWND hwnd);
    // The messages of interest (WM_USER and above, menus, commands and closes) logged since the last call.
    std::vector<testsupport::LoggedMessage> TakeLog();
    // The WM_SYSCOMMAND messages the task frames received since the last call, as (frame, mp1, mp2); the
    // other logged messages stay for TakeLog.
    std::vector<SysCommand> TakeSysCommands();

    HAB hab = NULLHANDLE;
    HMQ hmq = NULLHANDLE;
    HWND hwndAgent = NULLHANDLE;
    HMODULE hmodResources = NULLHANDLE;  // a module with DRAVLEN's resources, as the bar finds them
    BarWindow* bar = nullptr;
    HookShared& hook = SharedHookState();
    testsupport::MessageLog log;
    std::vector<HWND> windows;
    std::string profilePath;
};

}  // namespace bartest
