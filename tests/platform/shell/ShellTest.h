// Fixture of the shell's tests: a RecordingTest whose every switch entry left by a test is removed
// afterwards, so that each test starts with an empty switch list.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "QueueTest.h"
#include "platform/shl.h"
#include "platform/sim.h"
#include "platform/win.h"

namespace shelltest {

using namespace testsupport;

class ShellTest : public RecordingTest<> {
  protected:
    void TearDown() override {
        for (const SWENTRY& e : Snapshot()) WinRemoveSwitchEntry(e.hswitch);
        RecordingTest::TearDown();
    }

    // An entry for a window (or none) as a program would fill it in.
    static SWCNTRL Entry(HWND hwnd, const char* title, ULONG visibility = SWL_VISIBLE,
                         ULONG jump = SWL_JUMPABLE, ULONG progType = PROG_PM) {
        SWCNTRL e{};
        e.hwnd = hwnd;
        e.uchVisibility = visibility;
        e.fbJump = jump;
        e.bProgType = progType;
        std::strncpy(e.szSwtitle, title, sizeof e.szSwtitle - 1);
        return e;
    }

    // A snapshot taken the way its users take it: ask the count, then a buffer of 4 + 100 * n bytes.
    std::vector<SWENTRY> Snapshot() {
        const ULONG n = WinQuerySwitchList(hab, nullptr, 0);
        std::vector<BYTE> buffer(offsetof(SWBLOCK, aswentry) + n * sizeof(SWENTRY));
        auto* block = reinterpret_cast<PSWBLOCK>(buffer.data());
        WinQuerySwitchList(hab, block, static_cast<ULONG>(buffer.size()));
        std::vector<SWENTRY> records(block->cswentry);
        for (size_t i = 0; i < records.size(); ++i) {
            std::memcpy(&records[i], buffer.data() + offsetof(SWBLOCK, aswentry) + i * sizeof(SWENTRY),
                        sizeof(SWENTRY));
        }
        return records;
    }

    static bool SameEntry(const SWCNTRL& a, const SWCNTRL& b) { return std::memcmp(&a, &b, sizeof a) == 0; }
};

}  // namespace shelltest
