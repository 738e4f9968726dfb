// Threads that end while they own windows, threads ended by DosKillThread wherever they wait in the window
// manager, and a resume to a saved point out of a window procedure.
#include <atomic>
#include <csetjmp>
#include <future>

#include "WinTest.h"
#include "platform/dos.h"

namespace wintest {
namespace {

// Ends or diverts threads that own windows, by return, by DosKillThread and by a resume out of a
// window procedure, and checks that windows are destroyed and open sends are settled.
// PlatformThread supplies the thread to be killed, while BlockingWmUser holds a receiver inside
// its procedure until released, so that a kill lands at a known point. The destroy hook reports
// through this global pointer into the fixture's second log, so the pointer must be set before the
// hook is installed.
MessageLog* destroyHookLog = nullptr;
// The hook receives no user data, hence the global. It records a WM_DESTROY entry although no
// message is involved, so that hook calls can be compared with ExpectSequence like real messages.
BOOL LogDestroy(HAB, HWND hwnd, ULONG) {
    destroyHookLog->Add(hwnd, WM_DESTROY, nullptr, nullptr);
    return FALSE;
}

// A thread started by DosCreateThread that creates a queue and a recorder window, says so, then runs `wait`.
class PlatformThread {
  public:
    explicit PlatformThread(std::function<void()> wait) : wait_(std::move(wait)) {
        EXPECT_EQ(DosCreateThread(&tid_, &Main, reinterpret_cast<THREADARG>(this), 0, 0), NO_ERROR);
        // Blocks until the new thread has made its window, so Window() is valid once construction
        // ends. The thread works on this object through a raw pointer, so the object must outlive
        // it.
        window_ = created_.get_future().get();
    }
    HWND Window() const { return window_; }
    TID Tid() const { return tid_; }
    // True when the thread has ended within a few seconds.
    bool Ended() {
        auto waited = std::async(std::launch::async, [this] { return DosWaitThread(&tid_, DCWW_WAIT); });
        return waited.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
    }

  private:
    // Neither the window nor the queue is cleaned up here: what happens to them when the thread
    // ends is what the tests examine.
    static void Main(THREADARG arg) {
        auto* self = reinterpret_cast<PlatformThread*>(arg);
        const HAB hab = WinInitialize(0);
        WinCreateMsgQueue(hab, 0);
        self->created_.set_value(CreateRecorder(HWND_DESKTOP, 1, 0, 0, 0, 0, 0));
        self->wait_();
    }
    std::function<void()> wait_;
    std::promise<HWND> created_;
    TID tid_ = 0;
    HWND window_ = NULLHANDLE;
};

// While it lives, the window's WM_USER says it has begun and waits for `release`, then answers 7.
struct BlockingWmUser {
    explicit BlockingWmUser(HWND hwnd) : window(hwnd) {
        SetHandler(window, [this](HWND h, ULONG m, MPARAM mp1, MPARAM mp2) -> MRESULT {
            if (m != WM_USER) return WinDefWindowProc(h, m, mp1, mp2);
            // A promise can be set only once, so each instance can take a single WM_USER. Tests
            // that send the same window something more use WM_USER + 1 or + 2, which go to the
            // default procedure.
            entered.set_value();
            released.wait();
            return MRFROMLONG(7);
        });
    }
    // The handler holds a pointer to this object, so it must be removed before the members go.
    ~BlockingWmUser() { SetHandler(window, nullptr); }
    HWND window;
    std::promise<void> entered, release;
    // Initialised from release, so it has to be declared after it.
    std::shared_future<void> released = release.get_future().share();
};

class ThreadEndTest : public WinTest {
  protected:
    void SetUp() override {
        // The base goes first because the hook needs its anchor block; TearDown runs in the
        // reverse order.
        WinTest::SetUp();
        destroyHookLog = &hookSeen;
        ASSERT_TRUE(WinSetHook(hab, HMQ_SYSTEM, HK_DESTROYWINDOW, PFN(&LogDestroy), NULLHANDLE));
    }
    void TearDown() override {
        WinReleaseHook(hab, HMQ_SYSTEM, HK_DESTROYWINDOW, PFN(&LogDestroy), NULLHANDLE);
        WinTest::TearDown();
    }
    // The hook, then WM_DESTROY, for `w`.
    void ExpectDestroyedWithNotifications(HWND w, const char* context) {
        EXPECT_FALSE(WinIsWindow(hab, w)) << context;
        // Each log must hold exactly one entry for w, so a window destroyed silently or announced
        // twice fails.
        EXPECT_TRUE(ExpectSequence(hookSeen, {{WM_DESTROY, kWindow, nullptr, nullptr, w}}, context));
        EXPECT_TRUE(ExpectSequence(log, {{WM_DESTROY, kWindow, nullptr, nullptr, w}}, context));
    }
    MessageLog hookSeen;
};

TEST_F(ThreadEndTest, AThreadEndingWithItsWindowsDestroysThemAsWinDestroyWindowWould) {
    WindowThread other;
    const HWND w = other.Window();
    log.Take();
    other.Stop(true);
    ExpectDestroyedWithNotifications(w, "std::thread ending with queue and window");

    // This thread may have ended before the constructor returns, so there is no moment at which to
    // discard its creation messages. They are ignored instead.
    log.Ignore({WM_CREATE, WM_SIZE, WM_PAINT});
    PlatformThread returning([] {});
    ASSERT_TRUE(returning.Ended());
    ExpectDestroyedWithNotifications(returning.Window(), "thread of DosCreateThread returning");
}

TEST_F(ThreadEndTest, KillEndsAThreadWaitingInTheWindowManager) {
    // Created unposted and never posted, so only a kill can end the wait on it.
    HEV never = NULLHANDLE;
    ASSERT_EQ(DosCreateEventSem(nullptr, &never, 0, FALSE), NO_ERROR);
    WindowThread busy;
    BlockingWmUser blocking(busy.Window());
    WinPostMsg(busy.Window(), WM_USER, nullptr, nullptr);
    // From here busy is stuck in its procedure, so a message sent to it stays unanswered until the
    // release at the end.
    blocking.entered.get_future().wait();
    struct Case {
        const char* what;
        std::function<void()> wait;
    };
    const Case cases[] = {
        {"WinGetMsg",
         [] {
             QMSG qmsg;
             while (WinGetMsg(0, &qmsg, NULLHANDLE, 0, 0)) WinDispatchMsg(0, &qmsg);
         }},
        {"WinWaitEventSem", [never] { WinWaitEventSem(never, SEM_INDEFINITE_WAIT); }},
        {"WinSendMsg to a busy thread",
         [&busy] { WinSendMsg(busy.Window(), WM_USER + 1, nullptr, nullptr); }},
    };
    for (const Case& c : cases) {
        std::promise<void> waiting;
        PlatformThread victim([&] {
            // Signalled just before the wait begins, so the kill may arrive slightly ahead of it
            // or during it. The thread must end in both cases.
            waiting.set_value();
            c.wait();
        });
        waiting.get_future().wait();
        log.Ignore({WM_CREATE, WM_SIZE, WM_PAINT});
        log.Take();
        hookSeen.Take();
        ASSERT_EQ(DosKillThread(victim.Tid()), NO_ERROR);
        ASSERT_TRUE(victim.Ended()) << c.what;
        ExpectDestroyedWithNotifications(victim.Window(), c.what);
    }
    // Released only after all victims are dead. If the killed sender's WM_USER + 1 were still
    // pending, busy would now receive it and it would appear in the log.
    blocking.release.set_value();
    ASSERT_TRUE(platform::sim::RunUntilIdle());
    EXPECT_TRUE(ExpectSequence(log, {}, "the killed sender's message was withdrawn"));
    DosCloseEventSem(never);
}

// A thread killed while it is busy outside the platform ends at its next retrieval of messages, even with
// messages waiting: it dispatches none of them.
TEST_F(ThreadEndTest, KillEndsABusyThreadAtItsNextRetrievalOfMessages) {
    std::atomic<bool> busy{true};
    std::promise<void> running;
    PlatformThread victim([&] {
        running.set_value();
        // Spins without calling the platform, so the kill cannot take effect until the loop is
        // left.
        while (busy) {
        }
        QMSG qmsg;
        while (WinGetMsg(0, &qmsg, NULLHANDLE, 0, 0)) WinDispatchMsg(0, &qmsg);
    });
    running.get_future().wait();
    log.Take();
    hookSeen.Take();
    WinPostMsg(victim.Window(), WM_USER, nullptr, nullptr);
    // WM_QUIT would end the loop by itself, but only after WM_USER had been dispatched and logged.
    // The exact log check below tells that ending from the kill.
    WinPostMsg(victim.Window(), WM_QUIT, nullptr, nullptr);
    ASSERT_EQ(DosKillThread(victim.Tid()), NO_ERROR);
    // Cleared only after the kill was requested, so that the first WinGetMsg already finds it
    // pending.
    busy = false;
    ASSERT_TRUE(victim.Ended());
    ExpectDestroyedWithNotifications(victim.Window(), "killed while busy, messages waiting");
}

TEST_F(ThreadEndTest, KilledSendersReplyIsDroppedWhileTheReceiverStillWorksOnIt) {
    WindowThread receiver;
    BlockingWmUser blocking(receiver.Window());
    PlatformThread sender([&] { WinSendMsg(receiver.Window(), WM_USER, nullptr, nullptr); });
    // Makes sure the receiver is already working on the message, so the send can no longer be
    // withdrawn from its queue.
    blocking.entered.get_future().wait();
    ASSERT_EQ(DosKillThread(sender.Tid()), NO_ERROR);
    ASSERT_TRUE(sender.Ended());
    // The sender is gone by now, so the 7 returned by the handler has nobody to go to.
    blocking.release.set_value();
    EXPECT_EQ(WinSendMsg(receiver.Window(), WM_USER + 2, nullptr, nullptr), nullptr)
        << "receiver still works";
}

// Declines every exception; it only fills the handler slot of the registration that marks the
// resume point.
ULONG PassEverything(PEXCEPTIONREPORTRECORD, PEXCEPTIONREGISTRATIONRECORD, PCONTEXTRECORD, PVOID) {
    return XCPT_CONTINUE_SEARCH;
}

// The window's thread saves a point around its message loop; its window, sent WM_USER from another thread,
// resumes there from inside its procedure.
TEST_F(ThreadEndTest, ResumingOutOfAWindowProcedureAnswersTheSendAndUnwindsTheBookkeeping) {
    // Static so that the window handler below, which captures nothing, can still name it.
    static RESUMERECORD point{{nullptr, &PassEverything}, {}};
    std::promise<HWND> created;
    // Starts as true so that the final check fails if the thread never came back through the
    // resume branch.
    std::atomic<bool> inSendAfterResume{true};
    std::thread owner([&] {
        const HAB h = WinInitialize(0);
        const HMQ q = WinCreateMsgQueue(h, 0);
        const HWND w = CreateRecorder(HWND_DESKTOP, 1, 0, 0, 0, 0, 0);
        SetHandler(w, [](HWND hwnd, ULONG m, MPARAM mp1, MPARAM mp2) -> MRESULT {
            // Does not return when it succeeds: control reappears at sigsetjmp with the value 1,
            // abandoning the procedure and the dispatch beneath it.
            if (m == WM_USER) DosResumeAtPoint(&point, 1);
            return WinDefWindowProc(hwnd, m, mp1, mp2);
        });
        // The first pass gives 0, registers the point and runs the loop. h, q and w are not
        // changed after this, so they still hold their values after the jump.
        if (sigsetjmp(point.resumePoint, 1) == 0) {
            DosSetExceptionHandler(&point.registration);
            created.set_value(w);
            QMSG qmsg;
            while (WinGetMsg(h, &qmsg, NULLHANDLE, 0, 0)) WinDispatchMsg(h, &qmsg);
        } else {
            inSendAfterResume = WinInSendMsg(h) != FALSE;
        }
        SetHandler(w, nullptr);
        WinDestroyMsgQueue(q);
        WinTerminate(h);
    });
    const HWND w = created.get_future().get();
    // Sent from another thread so that a sender is truly waiting while the owner jumps away.
    auto reply = std::async(std::launch::async, [w] {
        WinInitialize(0);
        return WinSendMsg(w, WM_USER, MPFROMLONG(1), nullptr);
    });
    ASSERT_EQ(reply.wait_for(std::chrono::seconds(5)), std::future_status::ready) << "the sender is answered";
    // The procedure never returned a result, so the sender gets a null reply.
    EXPECT_EQ(reply.get(), nullptr);
    // The flag and the window's end are checked only after this, when the owner has finished its
    // cleanup.
    owner.join();
    EXPECT_FALSE(inSendAfterResume) << "the send being processed when the thread resumed is over";
    EXPECT_FALSE(WinIsWindow(hab, w));
}

}  // namespace
}  // namespace wintest
