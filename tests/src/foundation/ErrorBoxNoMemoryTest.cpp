// ErrorBox when its text buffer cannot be had. This program replaces the control program's DosAllocMem with
// one that always fails (the executable's definition takes precedence over the shared library's), so it
// holds no other tests.
#include <gtest/gtest.h>

#include "foundation/ErrorBox.h"
#include "platform/dos_errors.h"
#include "platform/dos_memory.h"
#include "platform/sim_msgbox.h"
#include "platform/win.h"

namespace {

int allocations;

}  // namespace

APIRET DosAllocMem(PPVOID, ULONG, ULONG) {
    ++allocations;
    return ERROR_NOT_ENOUGH_MEMORY;
}

namespace {

TEST(ErrorBoxNoMemory, ShowsTheFixedTextInstead) {
    const HAB hab = WinInitialize(0);
    const HMQ hmq = WinCreateMsgQueue(hab, 0);
    platform::sim::EchoMessageBoxes(false);
    platform::sim::ClearMessageBoxes();

    ErrorBox("Error %u creating event semaphore.", 87u);

    EXPECT_EQ(allocations, 1);
    const auto boxes = platform::sim::MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Dravlen");
    EXPECT_EQ(boxes[0].text, "Unable to allocate buffer to store formatted error message.");
    EXPECT_EQ(boxes[0].style, 0x4040u);
    WinDestroyMsgQueue(hmq);
    WinTerminate(hab);
}

}  // namespace
