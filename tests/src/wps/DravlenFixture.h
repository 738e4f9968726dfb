// A desktop thread (the test's own) with the Dravlen class registered and one Dravlen object, opened and
// closed as the desktop would; the bar thread builds a stand-in bar (StandInBar.h).
#pragma once

#include <gtest/gtest.h>

#include "StandInBar.h"
#include "platform/sim_msgbox.h"
#include "platform/win.h"
#include "platform/wps.h"

class DravlenFixture : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Opens the object's default view and waits until the bar thread runs its message loop.
    HWND OpenAndWaitForBar();
    // Dispatches the desktop thread's messages until the frame is gone.
    void DispatchUntilDestroyed(HWND frame);
    bool IsShownOpen() const;

    HAB hab = NULLHANDLE;
    HMQ hmq = NULLHANDLE;
    WPObject* object = nullptr;
};

// The boxes shown since the test began, as "caption|text" lines.
std::vector<std::string> ShownBoxes();
