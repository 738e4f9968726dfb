// Posting and retrieving: order, filters, PM_NOREMOVE, WM_QUIT, queue size, dead windows and queues.
#include "WinTest.h"

namespace wintest {
namespace {

// Posts messages to windows and queues, and checks what retrieval hands back, in which order, and
// which error a refused call leaves. Most tests post and read on the fixture's own thread through
// its anchor block. Others start a thread where they need a second queue or a thread that has
// none. Retrieving a message does not run the window procedure, so only the dispatch test compares
// the log.
class MessageQueueTest : public WinTest {};

TEST_F(MessageQueueTest, PostedMessagesComeOutInOrderWithTimeAndPointer) {
    const HWND w = CreateRecorder(HWND_DESKTOP, 1, 0, 0, 10, 10, 0);
    platform::sim::MovePointer(500, 600);
    // Pointer and clock are moved before posting, so the values in the QMSG can be told from
    // initial ones.
    platform::sim::AdvanceClock(25);
    ASSERT_TRUE(WinPostMsg(w, WM_USER + 1, MPFROMLONG(1), nullptr));
    ASSERT_TRUE(WinPostMsg(w, WM_USER + 2, MPFROMLONG(2), nullptr));
    QMSG q;
    ASSERT_TRUE(WinGetMsg(hab, &q, NULLHANDLE, 0, 0));
    EXPECT_EQ(q.msg, WM_USER + 1);
    EXPECT_EQ(q.time, platform::sim::Now());
    EXPECT_EQ(q.ptl.x, 500);
    EXPECT_EQ(q.ptl.y, 600);
    ASSERT_TRUE(WinGetMsg(hab, &q, NULLHANDLE, 0, 0));
    EXPECT_EQ(q.msg, WM_USER + 2);
    // Both messages have been taken and nothing else was queued, so the queue must now be empty.
    EXPECT_FALSE(WinPeekMsg(hab, &q, NULLHANDLE, 0, 0, PM_REMOVE));
}

TEST_F(MessageQueueTest, FiltersSelectByWindowAndRange) {
    const HWND a = CreateRecorder(HWND_DESKTOP, 1, 0, 0, 10, 10, 0);
    const HWND b = CreateRecorder(HWND_DESKTOP, 2, 0, 0, 10, 10, 0);
    WinPostMsg(a, WM_USER + 1, nullptr, nullptr);
    WinPostMsg(b, WM_USER + 2, nullptr, nullptr);
    WinPostMsg(a, WM_USER + 3, nullptr, nullptr);
    QMSG q;
    // Filtering by b passes over the older message for a, which has to stay in the queue.
    ASSERT_TRUE(WinPeekMsg(hab, &q, b, 0, 0, PM_REMOVE));
    EXPECT_EQ(q.msg, WM_USER + 2);
    // PM_NOREMOVE leaves the message where it is, so the same range must find it again in the next
    // call.
    ASSERT_TRUE(WinPeekMsg(hab, &q, NULLHANDLE, WM_USER + 3, WM_USER + 3, PM_NOREMOVE));
    EXPECT_EQ(q.msg, WM_USER + 3);
    ASSERT_TRUE(WinPeekMsg(hab, &q, NULLHANDLE, WM_USER + 3, WM_USER + 3, PM_REMOVE));
    ASSERT_TRUE(WinGetMsg(hab, &q, NULLHANDLE, 0, 0));
    // The oldest message comes out last because both filters skipped it.
    EXPECT_EQ(q.msg, WM_USER + 1);
    EXPECT_FALSE(WinPeekMsg(hab, &q, NULLHANDLE, 0, 0, PM_NOREMOVE));
}

TEST_F(MessageQueueTest, GetMsgReturnsFalseForQuit) {
    WinPostMsg(NULLHANDLE, WM_QUIT, nullptr, nullptr);
    QMSG q;
    // FALSE ends a message loop, but the QMSG is still filled in.
    EXPECT_FALSE(WinGetMsg(hab, &q, NULLHANDLE, 0, 0));
    EXPECT_EQ(q.msg, WM_QUIT);
}

TEST_F(MessageQueueTest, FullQueueRefusesPosts) {
    // A thread with a queue of three that does not read it until released.
    std::promise<HWND> created;
    std::promise<void> release;
    std::thread t([&] {
        const HAB h = WinInitialize(0);
        const HMQ small = WinCreateMsgQueue(h, 3);
        created.set_value(CreateRecorder(HWND_DESKTOP, 1, 0, 0, 0, 0, 0));
        release.get_future().wait();
        WinDestroyMsgQueue(small);
    });
    // Waiting here ensures that the queue and window exist before the first post.
    const HWND target = created.get_future().get();
    EXPECT_TRUE(WinPostMsg(target, WM_USER + 1, nullptr, nullptr));
    EXPECT_TRUE(WinPostMsg(target, WM_USER + 2, nullptr, nullptr));
    EXPECT_TRUE(WinPostMsg(target, WM_USER + 3, nullptr, nullptr));
    // The queue holds three and its thread reads nothing, so the fourth post is the first to be
    // refused.
    EXPECT_FALSE(WinPostMsg(target, WM_USER + 4, nullptr, nullptr));
    EXPECT_EQ(LastError(), PMERR_QUEUE_FULL);
    // Has to come before the join, since the thread waits for it and would never end.
    release.set_value();
    t.join();
}

TEST_F(MessageQueueTest, PostToDestroyedWindowOrDeadQueueFails) {
    const HWND w = CreateRecorder(HWND_DESKTOP, 1, 0, 0, 0, 0, 0);
    // Posted while the window is alive, so that its destruction has a waiting message to drop.
    WinPostMsg(w, WM_USER, nullptr, nullptr);
    WinDestroyWindow(w);
    EXPECT_FALSE(WinPostMsg(w, WM_USER, nullptr, nullptr));
    EXPECT_EQ(LastError(), PMERR_INVALID_HWND);
    QMSG q;
    EXPECT_FALSE(WinPeekMsg(hab, &q, NULLHANDLE, 0, 0, PM_REMOVE))
        << "messages of a destroyed window are dropped";

    WindowThread other;
    // The handle is fetched while the thread runs and used after it has stopped.
    const HMQ otherQueue = other.Queue();
    other.Stop();
    EXPECT_FALSE(WinPostQueueMsg(otherQueue, WM_USER, nullptr, nullptr));
    EXPECT_EQ(LastError(), PMERR_INVALID_HMQ);
}

TEST_F(MessageQueueTest, DispatchCallsTheWindowProcedure) {
    const HWND w = CreateRecorder(HWND_DESKTOP, 1, 0, 0, 0, 0, 0);
    // Discards the creation messages, leaving only the dispatched one to compare.
    log.Take();
    WinPostMsg(w, WM_USER + 7, MPFROMLONG(3), MPFROMLONG(4));
    QMSG q;
    ASSERT_TRUE(WinGetMsg(hab, &q, NULLHANDLE, 0, 0));
    WinDispatchMsg(hab, &q);
    EXPECT_TRUE(
        ExpectSequence(log, {{WM_USER + 7, kPosted | kMp1 | kMp2 | kWindow, MPFROMLONG(3), MPFROMLONG(4), w}},
                       "posted message dispatched"));
}

TEST_F(MessageQueueTest, QueueCallsNeedAnAnchorBlockAndOneQueuePerThread) {
    EXPECT_EQ(WinCreateMsgQueue(hab, 0), NULLHANDLE);
    EXPECT_EQ(LastError(), PMERR_MSG_QUEUE_ALREADY_EXISTS);
    // The fixture's thread already has a queue, so the cases without one need a fresh thread. It
    // never calls WinInitialize, so 77 is no anchor block of its own and errors are read with
    // handle 0.
    std::thread([] {
        EXPECT_EQ(WinCreateMsgQueue(77, 0), NULLHANDLE);
        EXPECT_EQ(ERRORIDERROR(WinGetLastError(0)), PMERR_NOT_IN_A_PM_SESSION);
        QMSG q;
        EXPECT_FALSE(WinPeekMsg(0, &q, NULLHANDLE, 0, 0, PM_REMOVE));
        EXPECT_EQ(ERRORIDERROR(WinGetLastError(0)), PMERR_NO_MSG_QUEUE);
        // A window cannot be created on a thread without a queue.
        EXPECT_EQ(CreateRecorder(HWND_DESKTOP, 1, 0, 0, 0, 0), NULLHANDLE);
    }).join();
}

}  // namespace
}  // namespace wintest
