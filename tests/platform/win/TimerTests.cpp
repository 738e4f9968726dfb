// Timers on the virtual clock.
#include "WinTest.h"
#include "platform/dos.h"

namespace wintest {
namespace {

// What a window gets from the queue when its timer `id` falls due.
Expected Tick(ULONG id) {
    // Only the flagged fields are given a value: the message must have been posted and carry the
    // timer id in mp1.
    return {WM_TIMER, kPosted | kMp1, MPFROMLONG(id)};
}

class TimerTest : public WinTest {
  protected:
    void SetUp() override {
        WinTest::SetUp();
        w = CreateRecorder(HWND_DESKTOP, 1, 0, 0, 0, 0, 0);
        // Creating the recorder may itself log messages, so they are dropped here and the tests
        // see only what timers cause.
        log.Take();
    }
    // Moves the clock, then lets the queue run dry, so that ticks now due are in the log when the
    // caller checks it.
    void Advance(ULONG ms) {
        platform::sim::AdvanceClock(ms);
        ASSERT_TRUE(platform::sim::RunUntilIdle());
    }
    HWND w = NULLHANDLE;
};

TEST_F(TimerTest, FiresEachPeriodOnTheVirtualClock) {
    ASSERT_EQ(WinStartTimer(hab, w, 5, 100), 5u);
    // At 99 ms the 100 ms timer must still be silent; the next single millisecond makes it due.
    Advance(99);
    EXPECT_TRUE(ExpectSequence(log, {}, "before the first period"));
    Advance(1);
    EXPECT_TRUE(ExpectSequence(log, {Tick(5)}, "first period"));
    Advance(100);
    EXPECT_TRUE(ExpectSequence(log, {Tick(5)}, "second period"));
    ASSERT_TRUE(WinStopTimer(hab, w, 5));
    Advance(1000);
    EXPECT_TRUE(ExpectSequence(log, {}, "after stop"));
}

TEST_F(TimerTest, RestartingAnIdReplacesIt) {
    WinStartTimer(hab, w, 1, 100);
    Advance(50);
    WinStartTimer(hab, w, 1, 300);
    // The clock now stands at 300 ms. The old timer would have fired at 100, but the new one is
    // due at 50 + 300 = 350.
    Advance(250);
    EXPECT_TRUE(ExpectSequence(log, {}, "the 100 ms timer was replaced"));
    Advance(50);
    EXPECT_TRUE(ExpectSequence(log, {Tick(1)}, "300 ms after the restart"));
}

TEST_F(TimerTest, WaitingGetMsgWakesForATimer) {
    WinStartTimer(hab, w, 2, 10000);
    // The capture is evaluated on the test thread, so it holds the id of the thread that will
    // wait. The clock moves only once that thread is blocked, which tests waking up rather than
    // finding a tick already due.
    std::thread advancer([waiter = DosQueryThreadId()] {
        testsupport::AwaitWaiting(waiter);
        platform::sim::AdvanceClock(10000);
    });
    QMSG q;
    ASSERT_TRUE(WinGetMsg(hab, &q, NULLHANDLE, 0, 0));
    advancer.join();
    EXPECT_EQ(q.msg, WM_TIMER);
    EXPECT_EQ(q.hwnd, w);
}

TEST_F(TimerTest, TimersDieWithTheirWindowAndBadIdsFail) {
    WinStartTimer(hab, w, 3, 10);
    WinDestroyWindow(w);
    log.Take();
    Advance(100);
    EXPECT_TRUE(ExpectSequence(log, {}, "timer of a destroyed window"));
    EXPECT_FALSE(WinStopTimer(hab, w, 3));
    EXPECT_EQ(LastError(), PMERR_INVALID_HWND);
    const HWND other = CreateRecorder(HWND_DESKTOP, 2, 0, 0, 0, 0, 0);
    EXPECT_FALSE(WinStopTimer(hab, other, 9));
    EXPECT_EQ(LastError(), PMERR_INVALID_TIMER);
}

}  // namespace
}  // namespace wintest
