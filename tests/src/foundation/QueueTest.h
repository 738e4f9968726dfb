// Fixture of the foundation tests that make windows: the test thread gets an anchor block and a message
// queue before each test and gives them back after it. `Base` is ::testing::Test or a parameterised test.
#pragma once

#include <gtest/gtest.h>

#include "platform/win.h"

template <typename Base = ::testing::Test>
class QueueTest : public Base {
  protected:
    void SetUp() override {
        hab = WinInitialize(0);
        hmq = WinCreateMsgQueue(hab, 0);
    }
    void TearDown() override {
        WinDestroyMsgQueue(hmq);
        WinTerminate(hab);
    }

    HAB hab = NULLHANDLE;
    HMQ hmq = NULLHANDLE;
};
