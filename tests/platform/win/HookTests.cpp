// Hooks: HK_INPUT (system-wide and on one queue, with the remove flag, swallowing), HK_SENDMSG (one queue,
// the record's fields) and HK_DESTROYWINDOW (before WM_DESTROY), set and released.
#include <cstddef>
#include <cstdlib>

#include "WinTest.h"
#include "platform/dos.h"

namespace wintest {
namespace {

// The send-message record's field order is part of the hook interface.
static_assert(offsetof(SMHSTRUCT, mp2) < offsetof(SMHSTRUCT, mp1));
static_assert(offsetof(SMHSTRUCT, mp1) < offsetof(SMHSTRUCT, msg));
static_assert(offsetof(SMHSTRUCT, msg) < offsetof(SMHSTRUCT, hwnd));
static_assert(offsetof(SMHSTRUCT, hwnd) < offsetof(SMHSTRUCT, model));

// Hook procedures are plain functions that receive no pointer to the test, so they are static here
// and reach the running test through static fields. Those fields outlive a test object, which is
// why SetUp sets them anew for each test.
class HookTest : public WinTest {
  protected:
    // Points at the hookLog of the current test, so a hook must not stay installed once its test
    // object is gone.
    static inline MessageLog* hooks = nullptr;
    static inline ULONG swallow = 0;  // message the input hook swallows
    static inline bool releaseWhileRunning = false;

    // The switches are reset here because a test that set them does not put them back.
    void SetUp() override {
        WinTest::SetUp();
        hooks = &hookLog;
        swallow = 0;
        releaseWhileRunning = false;
    }

    // Logs (window, message, remove flag, pointer x) for each message handed out.
    static BOOL InputHook(HAB hab, PQMSG q, ULONG fs) {
        hooks->Add(q->hwnd, q->msg, MPFROMLONG(fs), MPFROMLONG(ULONG(q->ptl.x)), Origin::kHook);
        // Releases the very hook that is running. The call is already logged, and its return value
        // still counts for this message.
        if (releaseWhileRunning) WinReleaseHook(hab, HMQ_SYSTEM, HK_INPUT, PFN(&InputHook), NULLHANDLE);
        // TRUE withholds the message from the caller of WinGetMsg or WinPeekMsg; FALSE lets it
        // through.
        return q->msg == swallow ? TRUE : FALSE;
    }
    // Logs the record's fields: window, message, mp1, mp2.
    static void SendHook(HAB, PSMHSTRUCT smh, BOOL) {
        hooks->Add(smh->hwnd, smh->msg, smh->mp1, smh->mp2, Origin::kHook);
    }

    // Kept apart from log, so that hook calls and window messages can be compared separately.
    MessageLog hookLog;
};

TEST_F(HookTest, InputHookSeesPostedMessagesWithTheRemoveFlagAndCanSwallow) {
    const HWND w = CreateRecorder(HWND_DESKTOP, 1, 0, 0, 0, 0, 0);
    // Parks the pointer at x = 300, a value the hook must later find in the message. The move
    // itself has to be read before the hook is set, or it would show up in hookLog.
    platform::sim::MovePointer(300, 5);
    ASSERT_TRUE(platform::sim::RunUntilIdle()) << "the move over the desktop is read before the hook is set";
    ASSERT_TRUE(WinSetHook(hab, HMQ_SYSTEM, HK_INPUT, PFN(&InputHook), NULLHANDLE));
    swallow = WM_USER + 2;
    WinPostMsg(w, WM_USER + 1, nullptr, nullptr);
    WinPostMsg(w, WM_USER + 2, nullptr, nullptr);
    QMSG q;
    // PM_NOREMOVE leaves WM_USER+1 in the queue, so the hook sees it here and again when WinGetMsg
    // takes it.
    ASSERT_TRUE(WinPeekMsg(hab, &q, NULLHANDLE, 0, 0, PM_NOREMOVE));
    ASSERT_TRUE(WinGetMsg(hab, &q, NULLHANDLE, 0, 0));
    EXPECT_EQ(q.msg, WM_USER + 1);
    // The hook takes WM_USER+2 away and nothing else is queued, so the peek comes back empty.
    EXPECT_FALSE(WinPeekMsg(hab, &q, NULLHANDLE, 0, 0, PM_REMOVE)) << "WM_USER+2 was swallowed";
    EXPECT_TRUE(ExpectSequence(hookLog,
                               {{WM_USER + 1, kHook | kMp1 | kMp2, MPFROMLONG(PM_NOREMOVE), MPFROMLONG(300)},
                                {WM_USER + 1, kHook | kMp1, MPFROMLONG(PM_REMOVE)},
                                {WM_USER + 2, kHook | kMp1, MPFROMLONG(PM_REMOVE)}},
                               "input hook on peek, get, peek"));
    EXPECT_TRUE(WinReleaseHook(hab, HMQ_SYSTEM, HK_INPUT, PFN(&InputHook), NULLHANDLE));
    // The first release removed the hook, so a second one with the same arguments finds nothing.
    EXPECT_FALSE(WinReleaseHook(hab, HMQ_SYSTEM, HK_INPUT, PFN(&InputHook), NULLHANDLE));
    EXPECT_EQ(LastError(), PMERR_HOOK_NOT_FOUND);
}

TEST_F(HookTest, InputHookOnAQueueSeesOnlyThatQueue) {
    WindowThread other;
    const HWND mine = CreateRecorder(HWND_DESKTOP, 1, 0, 0, 0, 0, 0);
    // The hook is tied to the other thread's queue. Both windows then get a message, and a hook
    // that leaked to this queue would also log WM_USER+1.
    ASSERT_TRUE(WinSetHook(hab, other.Queue(), HK_INPUT, PFN(&InputHook), NULLHANDLE));
    WinPostMsg(mine, WM_USER + 1, nullptr, nullptr);
    WinPostMsg(other.Window(), WM_USER + 2, nullptr, nullptr);
    ASSERT_TRUE(platform::sim::RunUntilIdle());
    EXPECT_TRUE(ExpectSequence(hookLog, {{WM_USER + 2, kHook | kWindow, nullptr, nullptr, other.Window()}},
                               "hook on the other queue"));
    WinReleaseHook(hab, other.Queue(), HK_INPUT, PFN(&InputHook), NULLHANDLE);
}

TEST_F(HookTest, HookReleasedWhileItRunsFinishesThatCall) {
    const HWND w = CreateRecorder(HWND_DESKTOP, 1, 0, 0, 0, 0, 0);
    ASSERT_TRUE(WinSetHook(hab, HMQ_SYSTEM, HK_INPUT, PFN(&InputHook), NULLHANDLE));
    releaseWhileRunning = true;
    WinPostMsg(w, WM_USER + 1, nullptr, nullptr);
    WinPostMsg(w, WM_USER + 2, nullptr, nullptr);
    ASSERT_TRUE(platform::sim::RunUntilIdle());
    // The hook logs WM_USER+1 and releases itself during that call, so WM_USER+2 passes unseen and
    // no release is needed at the end.
    EXPECT_TRUE(ExpectSequence(hookLog, {{WM_USER + 1, kHook}}, "hook released by itself"));
}

TEST_F(HookTest, SendMsgHookOnOneQueueGetsTheRecordBeforeTheWindow) {
    WindowThread other;
    const HWND mine = CreateRecorder(HWND_DESKTOP, 1, 0, 0, 0, 0, 0);
    ASSERT_TRUE(WinSetHook(hab, other.Queue(), HK_SENDMSG, PFN(&SendHook), NULLHANDLE));
    log.Take();
    // This goes to a window of the unhooked queue and must leave no record. Its values differ from
    // those of the next send, so a mix-up would show.
    WinSendMsg(mine, WM_SWITCHLISTNOTIFY, MPFROM2SHORT(SLN_ADDED, 0), MPFROMLONG(5));
    WinSendMsg(other.Window(), WM_SWITCHLISTNOTIFY, MPFROM2SHORT(SLN_CHANGED, 1), MPFROMLONG(6));
    WinPostMsg(other.Window(), WM_USER, nullptr, nullptr);  // posted messages do not reach a send hook
    ASSERT_TRUE(platform::sim::RunUntilIdle());
    // mp1 and mp2 hold different values, so this also catches a record whose two parameters are
    // swapped.
    EXPECT_TRUE(ExpectSequence(hookLog,
                               {{WM_SWITCHLISTNOTIFY, kHook | kMp1 | kMp2 | kWindow,
                                 MPFROM2SHORT(SLN_CHANGED, 1), MPFROMLONG(6), other.Window()}},
                               "send hook on the other queue"));
    EXPECT_TRUE(WinReleaseHook(hab, other.Queue(), HK_SENDMSG, PFN(&SendHook), NULLHANDLE));
}

TEST_F(HookTest, HookKeepsItsModuleLoaded) {
    HMODULE hmod = NULLHANDLE;
    char failName[260];
    ASSERT_EQ(DosLoadModule(failName, sizeof failName, "platform_sim", &hmod), NO_ERROR);
    // InputHook is compiled into the test, so hmod matters here only as a module the hook has to
    // hold on to.
    ASSERT_TRUE(WinSetHook(hab, HMQ_SYSTEM, HK_INPUT, PFN(&InputHook), hmod));
    // Gives up the test's own reference. From here on the handle is valid only because of the
    // hook.
    ASSERT_EQ(DosFreeModule(hmod), NO_ERROR);
    char name[512];
    EXPECT_EQ(DosQueryModuleName(hmod, sizeof name, name), NO_ERROR) << "the handle is held by the hook";
    // The release names the same module as the set call; it drops the last reference, and the
    // handle becomes invalid.
    ASSERT_TRUE(WinReleaseHook(hab, HMQ_SYSTEM, HK_INPUT, PFN(&InputHook), hmod));
    EXPECT_EQ(DosQueryModuleName(hmod, sizeof name, name), ERROR_INVALID_HANDLE) << "given up with the hook";
}

BOOL PassingHook(HAB, PQMSG, ULONG) {
    return FALSE;
}

// The process ends with the hook still set: the hook gives its module use up during the exit.
void ExitWithAModuleHookSet(HAB hab) {
    HMODULE hmod = NULLHANDLE;
    char failName[260];
    if (DosLoadModule(failName, sizeof failName, "platform_sim", &hmod) != NO_ERROR) std::exit(2);
    if (!WinSetHook(hab, HMQ_SYSTEM, HK_INPUT, PFN(&PassingHook), hmod)) std::exit(3);
    std::exit(0);
}

TEST_F(HookTest, AProcessEndingWithAModuleHookSetExitsCleanly) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(ExitWithAModuleHookSet(hab), testing::ExitedWithCode(0), "");
}

TEST_F(HookTest, BadHookArgumentsFail) {
    struct Case {
        HMQ hmq;
        LONG kind;
        PFN proc;
        ULONG error;
    };
    // The rows cover an unknown kind, a null procedure and an unknown queue. The last one passes
    // the test's real queue, which HK_DESTROYWINDOW refuses: that hook cannot be set on a single
    // queue.
    const Case cases[] = {
        {HMQ_SYSTEM, 99, PFN(&InputHook), PMERR_INVALID_HOOK},
        {HMQ_SYSTEM, HK_INPUT, nullptr, PMERR_INVALID_HOOK},
        {0xBAD, HK_SENDMSG, PFN(&SendHook), PMERR_INVALID_HMQ},
        {hmq, HK_DESTROYWINDOW, PFN(&InputHook), PMERR_INVALID_HMQ},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_FALSE(WinSetHook(hab, c.hmq, c.kind, c.proc, NULLHANDLE));
        EXPECT_EQ(LastError(), c.error);
    }
    EXPECT_FALSE(WinSetHook(hab, HMQ_SYSTEM, HK_INPUT, PFN(&InputHook), 0xDEAD)) << "unknown module";
    EXPECT_EQ(LastError(), PMERR_INVALID_MODULE);
}

}  // namespace
}  // namespace wintest
