// Messages between threads: processed by the owner thread, mutual sends, ending threads, WinWaitEventSem.
#include <atomic>

#include "WinTest.h"
#include "platform/dos.h"

namespace wintest {
namespace {

// Exercises window messages that cross threads: the test thread sits on one side, a WindowThread
// or a plain std::thread on the other. A lambda installed with SetHandler decides how a window
// answers, and the shared log records what the recorder windows received. The tests drop setup
// messages with log.Take() before the step under test. Handlers that capture locals are removed
// again before the test returns, because the window's thread could otherwise call into a dead
// stack frame.
class CrossThreadTest : public WinTest {};

TEST_F(CrossThreadTest, SentMessageIsProcessedByTheOwnerThread) {
    WindowThread other;
    std::atomic<bool> onOwner{false};
    SetHandler(other.Window(), [&](HWND h, ULONG m, MPARAM mp1, MPARAM mp2) -> MRESULT {
        if (m != WM_USER) return WinDefWindowProc(h, m, mp1, mp2);
        // This runs on the window's thread while the test thread is blocked in WinSendMsg, which
        // is why the flag is atomic.
        onOwner = std::this_thread::get_id() == other.Id();
        return MRFROMLONG(LONGFROMMP(mp1) * 2);
    });
    log.Take();
    // The handler doubles 21 to 42, so the result also proves that the reply travels back across
    // the threads.
    EXPECT_EQ(LONGFROMMR(WinSendMsg(other.Window(), WM_USER, MPFROMLONG(21), nullptr)), 42u);
    EXPECT_TRUE(onOwner);
    EXPECT_TRUE(ExpectSequence(log, {{WM_USER, kMp1 | kWindow, MPFROMLONG(21), nullptr, other.Window()}},
                               "cross-thread WinSendMsg"));
    // The send has returned and this thread was its sender, not its receiver, so it must not count
    // as handling a sent message.
    EXPECT_TRUE(WinInSendMsg(hab) == FALSE);
    // onOwner is destroyed before other, whose thread may still be running then, so the lambda
    // must be gone first.
    SetHandler(other.Window(), nullptr);
}

TEST_F(CrossThreadTest, MutualSendsDoNotDeadlock) {
    const HWND mine = CreateRecorder(HWND_DESKTOP, 1, 0, 0, 0, 0, 0);
    WindowThread other;
    // The other thread's window, while handling WM_USER, sends back to this thread's window, which is
    // waiting for the reply to that very WM_USER.
    SetHandler(other.Window(), [mine](HWND h, ULONG m, MPARAM mp1, MPARAM mp2) -> MRESULT {
        if (m != WM_USER) return WinDefWindowProc(h, m, mp1, mp2);
        return MRFROMLONG(LONGFROMMR(WinSendMsg(mine, WM_USER + 1, nullptr, nullptr)) + 1);
    });
    // This handler runs on the test thread, inside its own WinSendMsg call further down. If a
    // waiting sender did not serve incoming sends, both threads would wait for each other forever.
    SetHandler(mine, [](HWND h, ULONG m, MPARAM mp1, MPARAM mp2) -> MRESULT {
        if (m != WM_USER + 1) return WinDefWindowProc(h, m, mp1, mp2);
        EXPECT_TRUE(WinInSendMsg(0));
        return MRFROMLONG(10);
    });
    log.Take();
    // The inner send answers 10 and the outer handler adds 1, giving 11.
    EXPECT_EQ(LONGFROMMR(WinSendMsg(other.Window(), WM_USER, nullptr, nullptr)), 11u);
    // The outer WM_USER finishes last but is listed first, so the log has the order of arrival and
    // not of completion.
    EXPECT_TRUE(ExpectSequence(log,
                               {{WM_USER, kWindow, nullptr, nullptr, other.Window()},
                                {WM_USER + 1, kWindow, nullptr, nullptr, mine}},
                               "send answered by a send back"));
    SetHandler(other.Window(), nullptr);
    SetHandler(mine, nullptr);
}

TEST_F(CrossThreadTest, ThreadEndingReleasesItsSendersWithZero) {
    std::promise<HWND> created;
    std::promise<void> end;
    HMQ ownerQueue = NULLHANDLE;
    std::thread owner([&] {
        const HAB h = WinInitialize(0);
        // ownerQueue is a plain variable: it is written before set_value and read after get, and
        // the promise orders the two.
        ownerQueue = WinCreateMsgQueue(h, 0);
        created.set_value(CreateRecorder(HWND_DESKTOP, 1, 0, 0, 0, 0, 0));
        end.get_future().wait();  // never reads its queue; ends with the window and queue still there
    });
    const HWND target = created.get_future().get();
    std::thread sender([&] {
        WinInitialize(0);
        // The target never answers, so the null result can only come from the release when its
        // thread ends.
        EXPECT_EQ(WinSendMsg(target, WM_USER, nullptr, nullptr), nullptr);
    });
    // The send must be pending before the owner may end. Otherwise the window could be gone first,
    // and WinSendMsg would fail on a bad handle instead of being released.
    AwaitSentMessage(ownerQueue);
    end.set_value();
    owner.join();
    sender.join();
    EXPECT_FALSE(WinIsWindow(hab, target));
}

TEST_F(CrossThreadTest, DestroyFromAnotherThreadRunsOnTheOwner) {
    WindowThread other;
    std::atomic<bool> onOwner{false};
    SetHandler(other.Window(), [&](HWND h, ULONG m, MPARAM mp1, MPARAM mp2) -> MRESULT {
        // Only WM_DESTROY is checked for its thread; it still goes on to WinDefWindowProc like the
        // other messages.
        if (m == WM_DESTROY) onOwner = std::this_thread::get_id() == other.Id();
        return WinDefWindowProc(h, m, mp1, mp2);
    });
    EXPECT_TRUE(WinDestroyWindow(other.Window()));
    EXPECT_TRUE(onOwner);
    EXPECT_FALSE(WinIsWindow(hab, other.Window()));
    SetHandler(other.Window(), nullptr);
}

TEST_F(CrossThreadTest, WaitEventSemAnswersMessagesSentMeanwhile) {
    const HWND mine = CreateRecorder(HWND_DESKTOP, 1, 0, 0, 0, 0, 0);
    HEV hev = NULLHANDLE;
    ASSERT_EQ(DosCreateEventSem(nullptr, &hev, 0, FALSE), NO_ERROR);
    log.Take();
    // The semaphore is posted only after the send has returned. The test thread must therefore
    // answer WM_USER from within WinWaitEventSem, or neither thread gets further.
    std::thread poster([&] {
        WinInitialize(0);
        EXPECT_EQ(LONGFROMMR(WinSendMsg(mine, WM_USER, nullptr, nullptr)), 0u);
        DosPostEventSem(hev);
    });
    EXPECT_EQ(WinWaitEventSem(hev, SEM_INDEFINITE_WAIT), NO_ERROR);
    // Joining first ensures that the poster is done with hev before it is closed.
    poster.join();
    EXPECT_TRUE(ExpectSequence(log, {{WM_USER, kWindow, nullptr, nullptr, mine}}, "sent while waiting"));
    DosCloseEventSem(hev);
}

TEST_F(CrossThreadTest, WaitEventSemTimesOutOnThePlatformClock) {
    HEV hev = NULLHANDLE;
    ASSERT_EQ(DosCreateEventSem(nullptr, &hev, 0, FALSE), NO_ERROR);
    // The init-capture is evaluated on the test thread, so waiter is the id of the thread that
    // will wait and not that of the advancer.
    std::thread advancer([waiter = DosQueryThreadId()] {
        // The clock may move only once the wait has begun. An earlier step would lie before the
        // deadline's start, and nothing would advance the clock again. It also makes reading start
        // after the launch harmless.
        testsupport::AwaitWaiting(waiter);
        platform::sim::AdvanceClock(10000);
    });
    const ULONG start = platform::sim::Now();
    EXPECT_EQ(WinWaitEventSem(hev, 10000), ERROR_TIMEOUT);
    advancer.join();
    EXPECT_GE(platform::sim::Now() - start, 10000u);
    DosCloseEventSem(hev);
}

}  // namespace
}  // namespace wintest
