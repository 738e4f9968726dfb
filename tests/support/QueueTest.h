// Fixtures that give the test thread what a window needs: QueueTest makes an anchor block and a message
// queue before each test and gives them back after it; RecordingTest adds the virtual clock and the
// "Recorder" class logging into `log`. `Base` is ::testing::Test or a parameterised test; a suite that needs
// more derives from one of them.
#pragma once

#include <gtest/gtest.h>

#include "MessageLog.h"
#include "RecordingWindow.h"
#include "SequenceCheck.h"
#include "platform/sim.h"
#include "platform/win.h"

namespace testsupport {

// Where the virtual clock of a RecordingTest starts, in milliseconds.
inline constexpr ULONG kVirtualClockStart = 1000;

template <typename Base = ::testing::Test>
class QueueTest : public Base {
  protected:
    void SetUp() override {
        hab = WinInitialize(0);
        hmq = WinCreateMsgQueue(hab, 0);
        ASSERT_NE(hmq, NULLHANDLE);
    }
    void TearDown() override {
        WinDestroyMsgQueue(hmq);
        WinTerminate(hab);
    }
    // The error id the last failing call left (severity stripped), clearing it.
    ULONG LastError() { return ERRORIDERROR(WinGetLastError(hab)); }

    HAB hab = NULLHANDLE;
    HMQ hmq = NULLHANDLE;
};

template <typename Base = ::testing::Test>
class RecordingTest : public QueueTest<Base> {
  protected:
    void SetUp() override {
        platform::sim::UseVirtualClock(true, kVirtualClockStart);
        QueueTest<Base>::SetUp();
        RegisterRecorder(this->hab, log);
    }
    void TearDown() override {
        QueueTest<Base>::TearDown();
        platform::sim::UseVirtualClock(false);
    }

    MessageLog log;
};

}  // namespace testsupport
