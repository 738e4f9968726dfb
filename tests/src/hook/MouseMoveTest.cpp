// Edge activation, the acknowledge handshake, auto-hide and the delay visit, driven with queue messages and
// read back from the bar window's queue.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "HookExports.h"
#include "HookMessages.h"
#include "HookTestSupport.h"
#include "InputHook.h"

namespace {

// Showing and hiding share one message; mp1 tells them apart, 1 for show and 0 for hide.
const Expected kShow = BarPost(HM_SHOW_HIDE, 1);
const Expected kHide = BarPost(HM_SHOW_HIDE, 0);
const Expected kStartDelay = BarPost(HM_START_DELAY, 0);

}  // namespace

class HookMouseMove : public HookTest {
  protected:
    // Besides making the move, this checks that the hook never swallows it, whatever it posts. The
    // coordinates are PM's, with y 0 as the bottom row.
    void Move(LONG x, LONG y, USHORT shiftFlags = 0, ULONG fs = PM_REMOVE) {
        EXPECT_FALSE(InputHook(shared, hab, MouseMove(x, y, shiftFlags), fs))
            << "a pointer move always goes on";
    }
    // Plays the bar's timer message, so no real timer has to run. The hook takes the pointer
    // position from the message itself, which lets a test choose where the pointer was.
    void DelayExpired(LONG x, LONG y, HWND hwnd, ULONG fs = PM_REMOVE) {
        const QMSG qmsg{hwnd, HM_DELAY_EXPIRED, MPVOID, MPVOID, 0, {x, y}, 0};
        EXPECT_FALSE(InputHook(shared, hab, qmsg, fs));
    }
};

// One move with its circumstances. A case changes one thing against NothingInTheWay, so a failure
// points at a single condition.
struct MoveCase {
    const char* name;
    std::function<void(HookMouseMove&, HookShared&)> arrange;
    USHORT shiftFlags;
    ULONG fs;
    BarSequence expected;
};

// Test names and failure messages show the case by its name.
inline void PrintTo(const MoveCase& c, std::ostream* os) {
    *os << c.name;
}

class HookMouseMoveAtEdge : public HookMouseMove, public ::testing::WithParamInterface<MoveCase> {};

// Location 2, delay 0: one move onto the bottom row, with or without something in the way.
TEST_P(HookMouseMoveAtEdge, PostsShowOnlyWhenNothingIsInTheWay) {
    const MoveCase& c = GetParam();
    if (c.arrange) c.arrange(*this, shared);
    Move(500, 0, c.shiftFlags, c.fs);
    EXPECT_TRUE(ExpectSequence(TakeBarMessages(), c.expected, "messages to the bar"));
    // Button state is held by the platform's input stream and not by HookShared, so SetUp would
    // not reset it. Releasing here keeps a pressed button from blocking the next case.
    for (ULONG button : {1u, 2u, 3u}) platform::InputStream::Button(button, false);
}

// Shift keys, buttons, a capture or a visible modal window each suppress the request, while an
// invisible modal window does not. Locations 0 and 13 lie just outside the range that has an
// activation area.
INSTANTIATE_TEST_SUITE_P(
    Cases, HookMouseMoveAtEdge,
    ::testing::Values(
        MoveCase{"NothingInTheWay", nullptr, 0, PM_REMOVE, {kShow}},
        MoveCase{"ShiftHeld", nullptr, KC_SHIFT, PM_REMOVE, {}},
        MoveCase{"CtrlHeld", nullptr, KC_CTRL, PM_REMOVE, {}},
        MoveCase{"AltHeld", nullptr, KC_ALT, PM_REMOVE, {}},
        MoveCase{"OnlyPeeked", nullptr, 0, PM_NOREMOVE, {}},
        MoveCase{"InputHookDisabled", [](auto&, auto& s) { s.fInputHook = FALSE; }, 0, PM_REMOVE, {}},
        MoveCase{
            "Button1Down", [](auto&, auto&) { platform::InputStream::Button(1, true); }, 0, PM_REMOVE, {}},
        MoveCase{
            "Button3Down", [](auto&, auto&) { platform::InputStream::Button(3, true); }, 0, PM_REMOVE, {}},
        MoveCase{"Capture",
                 [](auto& t, auto&) { WinSetCapture(HWND_DESKTOP, t.CreateTopWindow(9, 9, 9, 9)); },
                 0,
                 PM_REMOVE,
                 {}},
        MoveCase{"SystemModalWindow",
                 [](auto& t, auto&) { WinSetSysModalWindow(HWND_DESKTOP, t.CreateTopWindow(9, 9, 9, 9)); },
                 0,
                 PM_REMOVE,
                 {}},
        MoveCase{
            "InvisibleSystemModalWindow",
            [](auto& t, auto&) { WinSetSysModalWindow(HWND_DESKTOP, t.CreateTopWindow(9, 9, 9, 9, false)); },
            0,
            PM_REMOVE,
            {kShow}},
        MoveCase{"LocationZero", [](auto&, auto& s) { s.location = 0; }, 0, PM_REMOVE, {}},
        MoveCase{"LocationAboveTwelve", [](auto&, auto& s) { s.location = 13; }, 0, PM_REMOVE, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HookMouseMove, OnlyTheLow16BitsOfTheCoordinatesCount) {
    // The low half of 0x10000 is 0, so this counts as a move onto the bottom row.
    Move(500, 0x10000);
    EXPECT_TRUE(ExpectSequence(TakeBarMessages(), BarSequence{kShow}, "messages to the bar"));
}

TEST_F(HookMouseMove, OneShowRequestUntilTheBarAcknowledges) {
    // The first move posts the request and sets both flags at once, before the bar has reacted.
    // The two that follow find fWaitAck set and post nothing.
    Move(500, 0);
    Move(600, 0);
    Move(700, 0);
    EXPECT_TRUE(ExpectSequence(TakeBarMessages(), BarSequence{kShow}, "messages to the bar"));
    EXPECT_TRUE(shared.fWaitAck);
    EXPECT_TRUE(shared.fBarShown);

    WinShowWindow(hwndBar, TRUE);  // as the bar does before it acknowledges
    HookShowDravlenAcknowledge();
    EXPECT_FALSE(shared.fWaitAck);
    // The bar window covers 1024 by 40 pixels from the bottom left corner, so (700, 0) lies on it
    // and there is no reason to hide it.
    Move(700, 0);
    EXPECT_TRUE(ExpectSequence(TakeBarMessages(), BarSequence{}, "messages to the bar"))
        << "pointer over the shown bar";
}

TEST_F(HookMouseMove, AShownBarHidesWhenThePointerMovesOntoAnotherWindow) {
    // The flag and the window are set together: the hook reads fBarShown to know whether hiding is
    // due and looks at the window under the pointer to decide it.
    shared.fBarShown = TRUE;
    WinShowWindow(hwndBar, TRUE);
    // Covers y 100 to 699, so the moves to y 300 and 400 land on it, while y 20 is still within
    // the 40 rows of the bar.
    CreateTopWindow(0, 100, 1024, 600);

    Move(500, 20);
    EXPECT_TRUE(ExpectSequence(TakeBarMessages(), BarSequence{}, "messages to the bar")) << "over the bar";
    Move(500, 300);
    Move(500, 400);
    EXPECT_TRUE(ExpectSequence(TakeBarMessages(), BarSequence{kHide}, "messages to the bar"))
        << "over another window, then waiting for the acknowledge";
    EXPECT_FALSE(shared.fBarShown);

    // The hide request had set fWaitAck, and until it is cleared no show request would follow. The
    // bar window itself stays visible in this test; the hook goes by fBarShown, which is FALSE by
    // now.
    HookShowDravlenAcknowledge();
    Move(500, 0, KC_SHIFT);
    EXPECT_TRUE(ExpectSequence(TakeBarMessages(), BarSequence{}, "messages to the bar"))
        << "hidden again; Shift keeps it hidden";
    Move(500, 0);
    EXPECT_TRUE(ExpectSequence(TakeBarMessages(), BarSequence{kShow}, "messages to the bar"));
}

TEST_F(HookMouseMove, AShownBarHidesEvenWhereTheLocationNeverActivates) {
    for (ULONG location : {0u, 13u}) {
        shared.location = location;
        // Set again in each round, because the hide request of the round before has cleared
        // fBarShown and raised fWaitAck.
        shared.fBarShown = TRUE;
        shared.fWaitAck = FALSE;
        Move(500, 300);
        EXPECT_TRUE(ExpectSequence(TakeBarMessages(), BarSequence{kHide}, "messages to the bar"))
            << "location " << location;
    }
}

TEST_F(HookMouseMove, ADelayStartsTheTimerOncePerVisitToTheEdge) {
    // With a delay the first move onto the edge asks the bar for a timer instead of a show.
    // fDelayPending marks the visit and keeps the second move from starting another timer.
    shared.delay = 500;
    Move(500, 0);
    Move(501, 0);
    EXPECT_TRUE(ExpectSequence(TakeBarMessages(), BarSequence{kStartDelay}, "messages to the bar"));
    EXPECT_TRUE(shared.fDelayPending);

    // One row up is already off the edge, as the activation area of location 2 is row 0 alone.
    Move(500, 1);
    EXPECT_FALSE(shared.fDelayPending) << "left the edge";
    // A timer that was already running can still expire after the visit has ended; with
    // fDelayPending cleared it has to stay without effect.
    DelayExpired(500, 1, hwndBar);
    EXPECT_TRUE(ExpectSequence(TakeBarMessages(), BarSequence{}, "messages to the bar"))
        << "no show after leaving the edge";

    Move(500, 0);
    EXPECT_TRUE(ExpectSequence(TakeBarMessages(), BarSequence{kStartDelay}, "messages to the bar"))
        << "a new visit";
    // The pointer has not moved, yet the visit ends, so a timer expiring while Ctrl is held would
    // not bring up the bar.
    Move(500, 0, KC_CTRL);
    EXPECT_FALSE(shared.fDelayPending) << "a shift key ends the visit too";
}

// What the expired timer finds: where the pointer was, whether the message went to the bar window,
// and whether it was removed or only peeked at.
struct DelayCheckCase {
    const char* name;
    std::function<void(HookShared&)> arrange;
    POINTL pointer;
    bool toBar;
    ULONG fs;
    BarSequence expected;
    BOOL delayPendingAfter;
};

// Test names and failure messages show the case by its name.
inline void PrintTo(const DelayCheckCase& c, std::ostream* os) {
    *os << c.name;
}

class HookDelayCheck : public HookMouseMove, public ::testing::WithParamInterface<DelayCheckCase> {};

// The bar's HM_DELAY_EXPIRED while a delay visit is pending.
TEST_P(HookDelayCheck, ShowsOnlyIfThePointerWasStillAtTheEdge) {
    const DelayCheckCase& c = GetParam();
    shared.delay = 500;
    // The visit is started by a real move, so fDelayPending is set by the hook. Its request is
    // taken out here and does not count in the check further down.
    Move(500, 0);
    ASSERT_TRUE(ExpectSequence(TakeBarMessages(), BarSequence{kStartDelay}, "messages to the bar"));
    // Runs after the visit has begun, unlike in the other tables; disabling the hook earlier would
    // have prevented the visit.
    if (c.arrange) c.arrange(shared);
    DelayExpired(c.pointer.x, c.pointer.y, c.toBar ? hwndBar : CreateTopWindow(9, 9, 9, 9), c.fs);
    EXPECT_TRUE(ExpectSequence(TakeBarMessages(), c.expected, "messages to the bar"));
    EXPECT_EQ(shared.fDelayPending, c.delayPendingAfter);
}

// A removed message to the bar uses up the visit whether or not the bar is shown: (700, 0) posts a
// show, (700, 5) nothing, and both leave fDelayPending FALSE. A mere peek or a message to another
// window leaves it TRUE. Neither fInputHook nor fWaitAck is consulted at this point.
INSTANTIATE_TEST_SUITE_P(
    Cases, HookDelayCheck,
    ::testing::Values(
        DelayCheckCase{"StillAtEdge", nullptr, {700, 0}, true, PM_REMOVE, {kShow}, FALSE},
        DelayCheckCase{"LeftTheEdge", nullptr, {700, 5}, true, PM_REMOVE, {}, FALSE},
        DelayCheckCase{"OnlyPeeked", nullptr, {700, 0}, true, PM_NOREMOVE, {}, TRUE},
        DelayCheckCase{"ToAnotherWindow", nullptr, {700, 0}, false, PM_REMOVE, {}, TRUE},
        DelayCheckCase{
            "NoVisitPending", [](auto& s) { s.fDelayPending = FALSE; }, {700, 0}, true, PM_REMOVE, {}, FALSE},
        DelayCheckCase{"InputHookDisabledStillShows",
                       [](auto& s) { s.fInputHook = FALSE; },
                       {700, 0},
                       true,
                       PM_REMOVE,
                       {kShow},
                       FALSE},
        DelayCheckCase{"AcknowledgePendingStillShows",
                       [](auto& s) { s.fWaitAck = TRUE; },
                       {700, 0},
                       true,
                       PM_REMOVE,
                       {kShow},
                       FALSE}),
    [](const auto& info) { return std::string(info.param.name); });

// A post that fails (the bar window is gone) leaves no handshake flag set, so the next move tries again.
TEST_F(HookMouseMove, AFailedPostLeavesNoFlagSet) {
    // shared.hwndBar keeps the stale handle, so the hook still tries to post and the post fails.
    WinDestroyWindow(hwndBar);
    Move(500, 0);
    EXPECT_FALSE(shared.fWaitAck);
    EXPECT_FALSE(shared.fBarShown);

    shared.delay = 500;
    Move(500, 0);
    EXPECT_FALSE(shared.fDelayPending);

    // Set by hand, because the failed request above started no visit.
    shared.fDelayPending = TRUE;
    DelayExpired(500, 0, hwndBar);
    EXPECT_FALSE(shared.fWaitAck);
    EXPECT_FALSE(shared.fBarShown);

    // The opposite direction: when the hide request fails, fBarShown must stay TRUE, or the hook
    // would take a bar that is still up for hidden and not ask again.
    shared.fBarShown = TRUE;
    Move(500, 300);
    EXPECT_FALSE(shared.fWaitAck);
    EXPECT_TRUE(shared.fBarShown);
}
