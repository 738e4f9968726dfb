// Hot-key cycles: start, step, swallow and end, as sequences of WM_CHAR messages handed to the hook.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "HookMessages.h"
#include "HookTestSupport.h"
#include "InputHook.h"

namespace {

// KC_SCANCODE belongs to the combination: the hook compares scan codes, and without this flag a
// press is not taken for a hot key (case NoScanCodeFlag).
constexpr USHORT kCtrlAlt = KC_SCANCODE | KC_CTRL | KC_ALT;
constexpr UCHAR kScanEsc = 0x01, kScanA = 0x1E, kScanCtrl = 0x1D, kScanAlt = 0x38;
// The direction travels in mp1: 0 for a step forward, 1 for a step in reverse.
const Expected kForward = BarPost(HM_HOTKEY_STEP, 0);
const Expected kReverse = BarPost(HM_HOTKEY_STEP, 1);
const Expected kEnd = BarPost(HM_HOTKEY_END, 0);

// One key message together with its expected outcome: the hook's answer, the messages it posts and
// the cycle flag afterwards.
struct KeyStep {
    USHORT flags;
    UCHAR scan;
    BOOL swallowed;
    BarSequence posted;
    BOOL cyclingAfter;
    // Last, with a default, so that only a row about a peeked key has to give it.
    ULONG fs = PM_REMOVE;
};

// The steps of a case run in order on the same shared state, so a row depends on the rows before
// it. An empty arrange keeps the fixture's settings.
struct CycleCase {
    const char* name;
    std::function<void(HookTest&, HookShared&)> arrange;
    std::vector<KeyStep> steps;
};

// Test names and failure messages show the case by its name.
inline void PrintTo(const CycleCase& c, std::ostream* os) {
    *os << c.name;
}

// CreateTopWindow makes the window visible and lists it for TearDown, which ends the modal state
// along with the window.
void ShowSystemModalWindow(HookTest& t, HookShared&) {
    WinSetSysModalWindow(HWND_DESKTOP, t.CreateTopWindow(9, 9, 9, 9));
}

}  // namespace

class HookHotKeyCycle : public HookTest, public ::testing::WithParamInterface<CycleCase> {};

// The bar's queue is emptied after each step, so a message is charged to the step that caused it
// and an unexpected one cannot hide among later ones.
TEST_P(HookHotKeyCycle, PostsAndSwallowsAsExpected) {
    const CycleCase& c = GetParam();
    if (c.arrange) c.arrange(*this, shared);
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
        const KeyStep& step = c.steps[i];
        EXPECT_EQ(InputHook(shared, hab, Char(step.flags, step.scan), step.fs), step.swallowed)
            << "step " << i;
        EXPECT_TRUE(ExpectSequence(TakeBarMessages(), step.posted, "messages to the bar")) << "step " << i;
        EXPECT_EQ(shared.fCycling, step.cyclingAfter) << "step " << i;
    }
}

// In the first case a press, its auto-repeat and the other hot key each post a step. Esc and the
// hot key's own release are swallowed silently. Releasing Ctrl does not end the cycle because Alt
// is still down; the release of Alt leaves none of the configured shift keys held, so it posts the
// end, and the next key goes through. With no shift keys configured, the first key-up already ends
// the cycle.
INSTANTIATE_TEST_SUITE_P(
    Cases, HookHotKeyCycle,
    ::testing::Values(
        CycleCase{"ForwardCycleFromPressToRelease",
                  nullptr,
                  {{kCtrlAlt, 0x34, TRUE, {kForward}, TRUE},
                   {kCtrlAlt | KC_PREVDOWN, 0x34, TRUE, {kForward}, TRUE},
                   {kCtrlAlt, 0x33, TRUE, {kReverse}, TRUE},
                   {kCtrlAlt, kScanEsc, TRUE, {}, TRUE},
                   {kCtrlAlt | KC_KEYUP, 0x34, TRUE, {}, TRUE},
                   {KC_SCANCODE | KC_ALT | KC_KEYUP, kScanCtrl, TRUE, {}, TRUE},
                   {KC_SCANCODE | KC_KEYUP, kScanAlt, TRUE, {kEnd}, FALSE},
                   {KC_SCANCODE, kScanA, FALSE, {}, FALSE}}},
        CycleCase{"ReverseKey", nullptr, {{kCtrlAlt, 0x33, TRUE, {kReverse}, TRUE}}},
        CycleCase{"ExtraShiftStillAHotKey", nullptr, {{kCtrlAlt | KC_SHIFT, 0x34, TRUE, {kForward}, TRUE}}},
        CycleCase{"MissingAlt", nullptr, {{KC_SCANCODE | KC_CTRL, 0x34, FALSE, {}, FALSE}}},
        CycleCase{"NoScanCodeFlag", nullptr, {{KC_VIRTUALKEY | KC_CTRL | KC_ALT, 0x34, FALSE, {}, FALSE}}},
        CycleCase{"OtherKey", nullptr, {{kCtrlAlt, kScanA, FALSE, {}, FALSE}}},
        CycleCase{"KeyUpDoesNotStart", nullptr, {{kCtrlAlt | KC_KEYUP, 0x34, FALSE, {}, FALSE}}},
        CycleCase{"PeekedPressDoesNotStart", nullptr, {{kCtrlAlt, 0x34, FALSE, {}, FALSE, PM_NOREMOVE}}},
        CycleCase{"HotKeysDisabled",
                  [](auto&, auto& s) { s.fHotKeys = FALSE; },
                  {{kCtrlAlt, 0x34, FALSE, {}, FALSE}}},
        CycleCase{
            "SystemModalWindowBlocksTheStart", ShowSystemModalWindow, {{kCtrlAlt, 0x34, FALSE, {}, FALSE}}},
        CycleCase{"SystemModalWindowLetsACycleRun",
                  [](auto& t, auto& s) {
                      // The cycle is marked as running by hand, because the modal window would
                      // keep a hot key from starting one.
                      ShowSystemModalWindow(t, s);
                      s.fCycling = TRUE;
                  },
                  {{kCtrlAlt, 0x34, TRUE, {kForward}, TRUE},
                   {KC_SCANCODE | KC_KEYUP, kScanAlt, TRUE, {kEnd}, FALSE}}},
        CycleCase{"EqualScanCodesReverseWins",
                  [](auto&, auto& s) { s.hotKeyScan1 = 0x33; },
                  {{kCtrlAlt, 0x33, TRUE, {kReverse}, TRUE}}},
        CycleCase{"NoShiftKeysConfigured",
                  [](auto&, auto& s) { s.hotKeyFlags = 0; },
                  {{KC_SCANCODE, 0x34, TRUE, {kForward}, TRUE},
                   {KC_SCANCODE, kScanEsc, TRUE, {}, TRUE},
                   {KC_SCANCODE | KC_KEYUP, kScanEsc, TRUE, {kEnd}, FALSE}}}),
    [](const auto& info) { return std::string(info.param.name); });

class HookHotKey : public HookTest {};

// A key seen by a thread that only peeks is taken out of the queue while a cycle runs.
TEST_F(HookHotKey, APeekedKeyDuringACycleIsTakenOutOfTheQueue) {
    const HWND app = CreateTopWindow(100, 100, 200, 200);
    shared.fCycling = TRUE;
    const QMSG key = Char(kCtrlAlt, kScanEsc, app);
    // The hook is handed the key directly, but a peeked key is still waiting in its window's
    // queue, so a copy is posted there for the hook to remove.
    WinPostMsg(app, WM_CHAR, key.mp1, key.mp2);

    EXPECT_TRUE(InputHook(shared, hab, key, PM_NOREMOVE));
    QMSG left{};
    // Finding nothing shows that the hook removed the key itself; its caller passed PM_NOREMOVE
    // and would have left it.
    EXPECT_FALSE(WinPeekMsg(hab, &left, app, WM_CHAR, WM_CHAR, PM_NOREMOVE));
    EXPECT_TRUE(ExpectSequence(TakeBarMessages(), BarSequence{}, "messages to the bar"));
}

// With the hook registered, the key-up that ends a cycle is seen by a peek; the hook takes it out, runs again
// for it with PM_REMOVE and posts the end of the cycle there.
TEST_F(HookHotKey, APeekedKeyUpEndsTheCycleThroughTheRemovingRun) {
    const auto proc = reinterpret_cast<PFN>(static_cast<PFNHOOK_INPUT>(&InputHook));
    // NULLHANDLE as the module, since the procedure is linked into the test itself.
    ASSERT_TRUE(WinSetHook(hab, HMQ_SYSTEM, HK_INPUT, proc, NULLHANDLE));
    const HWND app = CreateTopWindow(100, 100, 200, 200);
    shared.fCycling = TRUE;
    const QMSG keyUp = Char(KC_SCANCODE | KC_KEYUP, kScanAlt, app);
    WinPostMsg(app, WM_CHAR, keyUp.mp1, keyUp.mp2);

    QMSG seen{};
    // The peek reports no message although one was posted, because the hook swallowed it.
    EXPECT_FALSE(WinPeekMsg(hab, &seen, app, WM_CHAR, WM_CHAR, PM_NOREMOVE));
    EXPECT_FALSE(shared.fCycling);
    // Released before the bar's queue is read, so the peeks in TakeBarMessages no longer run the
    // hook.
    EXPECT_TRUE(WinReleaseHook(hab, HMQ_SYSTEM, HK_INPUT, proc, NULLHANDLE));
    EXPECT_TRUE(ExpectSequence(TakeBarMessages(), BarSequence{kEnd}, "messages to the bar"));
}

TEST_F(HookHotKey, AFailedPostStartsNoCycleAndEndsNone) {
    // With the bar window gone, posts to it fail. The hook may then change fCycling only after a
    // successful post: otherwise a cycle would run, or end, without the bar knowing.
    WinDestroyWindow(hwndBar);
    EXPECT_FALSE(InputHook(shared, hab, Char(kCtrlAlt, 0x34), PM_REMOVE)) << "no cycle: the key goes on";
    EXPECT_FALSE(shared.fCycling);

    shared.fCycling = TRUE;
    // The key-up is still swallowed, since a cycle is running, but the flag stays because the end
    // could not be posted.
    EXPECT_TRUE(InputHook(shared, hab, Char(KC_SCANCODE | KC_KEYUP, kScanAlt), PM_REMOVE));
    EXPECT_TRUE(shared.fCycling) << "the next key-up tries again";
}
