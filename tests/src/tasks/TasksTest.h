// Fixture of the task-list tests: a RecordingTest whose user profile is a file of the test's own, and every
// window and switch entry a test makes is gone afterwards, with the task-list context released.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QueueTest.h"
#include "TestFrames.h"
#include "platform/shl.h"
#include "platform/win.h"

namespace taskstest {

class TasksTest : public testsupport::RecordingTest<> {
  protected:
    void SetUp() override;
    void TearDown() override;

    HWND Frame(const FrameShape& shape);
    HSWITCH AddEntry(HWND hwnd, const char* title, ULONG visibility = SWL_VISIBLE, ULONG jump = SWL_JUMPABLE,
                     ULONG progType = PROG_PM, HPOINTER icon = NULLHANDLE);
    // A visible frame titled `title` with its switch entry.
    HSWITCH AddProgram(const char* title, ULONG progType = PROG_PM);
    SWCNTRL QueryEntry(HSWITCH hswitch);
    // Writes a profile value under "Dravlen_KVW".
    void WriteProfile(const char* key, const void* data, ULONG size);

    std::vector<HWND> windows;
    std::string profilePath;
};

}  // namespace taskstest
