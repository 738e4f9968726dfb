// Plain answers: a class's messages whose answer is a read of the window's words are answered on the
// sending thread, without its owner; a send hook still sees them, and a window its owner destroys meanwhile
// answers 0 once it is gone.
#include <vector>

#include "WinTest.h"
#include "platform/win_foreign.h"

namespace wintest {
namespace {

constexpr char kPlainClass[] = "PlainAnswerer";
constexpr LONG kAnswerWord = 0;
constexpr ULONG kAnswer = 77;
constexpr char kTitle[] = "Plain title";
// Sent to the first window of the owner thread: destroy every other window of the thread.
constexpr ULONG kDestroyOthers = WM_USER + 1;
constexpr int kRacedWindows = 64;

std::vector<HWND> others;

MRESULT PlainProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    LogCall(RecorderLog(), hwnd, msg, mp1, mp2);
    if (msg == WM_QUERYICON) return MRFROMLONG(WinQueryWindowULong(hwnd, kAnswerWord));
    if (msg == kDestroyOthers) {
        for (const HWND other : others) WinDestroyWindow(other);
        return nullptr;
    }
    return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

bool PlainAnswers(ULONG msg, MPARAM mp1, MPARAM, const platform::win::PlainWindowView& window,
                  MRESULT& result) {
    if (msg == WM_QUERYICON) {
        result = MRFROMLONG(static_cast<ULONG>(window.Word(kAnswerWord)));
        return true;
    }
    if (msg != WM_QUERYWINDOWPARAMS) return false;
    result = window.DefaultQueryWindowParams(mp1);
    return true;
}

HWND CreatePlainWindow() {
    const HWND hwnd = WinCreateWindow(HWND_DESKTOP, kPlainClass, kTitle, 0, 0, 0, 0, 0, NULLHANDLE, HWND_TOP,
                                      0, nullptr, nullptr);
    WinSetWindowULong(hwnd, kAnswerWord, kAnswer);
    return hwnd;
}

class PlainAnswerTest : public WinTest {
  protected:
    void SetUp() override {
        WinTest::SetUp();
        ASSERT_TRUE(WinRegisterClass(hab, kPlainClass, PlainProc, 0, sizeof(ULONG)));
        ASSERT_TRUE(platform::win::SetPlainAnswers(kPlainClass, PlainAnswers));
    }

    static void SendHook(HAB, PSMHSTRUCT smh, BOOL) {
        RecorderLog().Add(smh->hwnd, smh->msg, {}, {}, Origin::kHook);
    }
};

TEST_F(PlainAnswerTest, ThePlainAnswerComesWithoutTheOwnerAndOtherMessagesStillReachIt) {
    WindowThread other(CreatePlainWindow);
    log.Take();
    EXPECT_EQ(LONGFROMMR(WinSendMsg(other.Window(), WM_QUERYICON, nullptr, nullptr)), kAnswer);
    char title[32] = {};
    EXPECT_EQ(WinQueryWindowText(other.Window(), sizeof title, title), LONG(sizeof kTitle - 1));
    EXPECT_STREQ(title, kTitle);
    EXPECT_EQ(WinQueryWindowTextLength(other.Window()), LONG(sizeof kTitle - 1));
    WinSendMsg(other.Window(), WM_USER, nullptr, nullptr);
    EXPECT_TRUE(ExpectSequence(log, {{WM_USER, kWindow, nullptr, nullptr, other.Window()}},
                               "WM_QUERYICON and the text answered plainly, WM_USER by the owner"));
}

TEST_F(PlainAnswerTest, WithASendHookOnTheOwnersQueueTheOwnerAnswers) {
    WindowThread other(CreatePlainWindow);
    ASSERT_TRUE(WinSetHook(hab, other.Queue(), HK_SENDMSG, PFN(&SendHook), NULLHANDLE));
    log.Take();
    EXPECT_EQ(LONGFROMMR(WinSendMsg(other.Window(), WM_QUERYICON, nullptr, nullptr)), kAnswer);
    EXPECT_TRUE(ExpectSequence(log,
                               {{WM_QUERYICON, kHook | kWindow, nullptr, nullptr, other.Window()},
                                {WM_QUERYICON, kWindow, nullptr, nullptr, other.Window()}},
                               "the hook and the owner see WM_QUERYICON"));
    EXPECT_TRUE(WinReleaseHook(hab, other.Queue(), HK_SENDMSG, PFN(&SendHook), NULLHANDLE));
}

// The owner destroys its windows while this thread asks each of them again and again: each answer is the
// window's word while it lives and 0 once it is gone, and nothing is read after it was freed.
TEST_F(PlainAnswerTest, AWindowDestroyedMeanwhileAnswersZeroOnceGone) {
    WindowThread other([] {
        const HWND first = CreatePlainWindow();
        for (int i = 0; i < kRacedWindows; ++i) others.push_back(CreatePlainWindow());
        return first;
    });
    WinPostMsg(other.Window(), kDestroyOthers, nullptr, nullptr);
    for (bool anyAlive = true; anyAlive;) {
        anyAlive = false;
        for (const HWND hwnd : others) {
            const ULONG answer = LONGFROMMR(WinSendMsg(hwnd, WM_QUERYICON, nullptr, nullptr));
            ASSERT_TRUE(answer == kAnswer || answer == 0) << answer;
            anyAlive = anyAlive || answer == kAnswer;
        }
    }
    for (const HWND hwnd : others) EXPECT_FALSE(WinIsWindow(hab, hwnd));
    others.clear();
}

}  // namespace
}  // namespace wintest
