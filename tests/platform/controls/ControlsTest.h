// Fixture of the controls' tests: a RecordingTest that logs no painting, and helpers to run, click and type.
#pragma once

#include <gtest/gtest.h>

#include "QueueTest.h"
#include "platform/gpi.h"
#include "platform/gpi_surface.h"
#include "platform/sim.h"
#include "platform/sim_msgbox.h"
#include "platform/win.h"
#include "platform/win_controls.h"
#include "platform/win_dialogs.h"
#include "platform/win_frame.h"
#include "platform/win_menus.h"

namespace controlstest {

using namespace testsupport;
namespace sim = platform::sim;

class ControlsTest : public RecordingTest<> {
  protected:
    void SetUp() override {
        RecordingTest::SetUp();
        log.Ignore({WM_PAINT, WM_ERASEBACKGROUND});
    }
    void TearDown() override {
        sim::SetScreenShown(false);
        RecordingTest::TearDown();
    }
    std::vector<LoggedMessage> Run() {
        EXPECT_TRUE(sim::RunUntilIdle());
        return log.Take();
    }
    // A click at a screen point, far enough in time from the last one not to be a double click.
    void ClickAt(LONG x, LONG y, ULONG button = 1) {
        sim::AdvanceClock(1000);
        sim::MovePointer(x, y);
        sim::Click(button);
    }
    void Key(USHORT vk, USHORT ch = 0, UCHAR scan = 1) {
        sim::PressKey(scan, vk, ch);
        sim::ReleaseKey(scan, vk, ch);
    }
    void Type(char ch) {
        sim::PressKey(0x20, 0, static_cast<USHORT>(ch));
        sim::ReleaseKey(0x20, 0, static_cast<USHORT>(ch));
    }
    // Only the messages of one window, in order.
    static std::vector<LoggedMessage> Of(const std::vector<LoggedMessage>& all, HWND hwnd) {
        std::vector<LoggedMessage> mine;
        for (const auto& m : all) {
            if (m.hwnd == hwnd) mine.push_back(m);
        }
        return mine;
    }
};

}  // namespace controlstest
