// Input turned into messages: pointer moves, buttons, double clicks, chords, context menus, keys.
#include <functional>

#include "WinTest.h"

namespace wintest {
namespace {

namespace sim = platform::sim;

// Three button 1 clicks on a window at (20, 20) of it: the second within the double-click time, the third
// after it.
const std::vector<Expected> kClickDoubleClickClick = {
    {WM_BUTTON1DOWN, kPosted | kMp1, MPFROM2SHORT(20, 20)},
    {WM_BUTTON1UP, kPosted},
    {WM_BUTTON1DBLCLK, kPosted},
    {WM_BUTTON1UP, kPosted},
    {WM_BUTTON1DOWN, kPosted},
    {WM_BUTTON1UP, kPosted},
};
// A button 2 click on a window at (20, 20) of it: the context menu request follows the release.
const std::vector<Expected> kButton2Click = {
    {WM_BUTTON2DOWN, kPosted},
    {WM_BUTTON2UP, kPosted},
    {WM_CONTEXTMENU, kPosted | kMp1, MPFROM2SHORT(20, 20)},
};
// Button 1 pressed, button 2 pressed and released, button 1 released, over one window: a chord and no
// context menu.
const std::vector<Expected> kChord = {
    {WM_BUTTON1DOWN, kPosted}, {WM_BUTTON2DOWN, kPosted}, {WM_CHORD, kPosted},
    {WM_BUTTON2UP, kPosted},   {WM_BUTTON1UP, kPosted},
};

// Three nested or overlapping windows give every kind of pointer target. On the screen back covers
// 100 to 300 in both directions, front covers 150 to 250 above it, and child, at (10, 10) of
// front, covers 160 to 180. So (120, 120) hits back, (165, 165) hits child and (200, 200) hits
// front.
class InputTest : public WinTest {
  protected:
    void SetUp() override {
        WinTest::SetUp();
        // Paint messages depend on when the queue falls idle, so they would disturb the exact
        // sequences.
        log.Ignore({WM_PAINT});
        back = CreateRecorder(HWND_DESKTOP, 1, 100, 100, 200, 200);
        front = CreateRecorder(HWND_DESKTOP, 2, 150, 150, 100, 100);
        child = CreateRecorder(front, 3, 10, 10, 20, 20);
        // Lets the messages of window creation arrive before they are dropped, so that a test
        // begins with an empty log.
        ASSERT_TRUE(sim::RunUntilIdle());
        log.Take();
    }
    // Handles the pending input and takes the log. Tests also call it for the emptying alone, for
    // example to drop the move that placed the pointer.
    std::vector<LoggedMessage> Run() {
        EXPECT_TRUE(sim::RunUntilIdle());
        return log.Take();
    }
    HWND back = NULLHANDLE, front = NULLHANDLE, child = NULLHANDLE;
};

TEST_F(InputTest, PointerMovesGoToTheDeepestWindowUnderThePointerWithShiftFlags) {
    sim::MovePointer(120, 120);
    // The point lies at (165 - 160, 168 - 160) = (5, 8) of child, and mp1 is relative to the
    // window that receives the message.
    sim::MovePointer(165, 168);
    // No test window has the focus, so the key message itself is not in the log; Ctrl shows only
    // as KC_CTRL in the next move.
    sim::PressKey(0x1D, VK_CTRL);
    sim::MovePointer(200, 200);
    EXPECT_TRUE(ExpectSequence(
        Run(),
        {{WM_MOUSEMOVE, kPosted | kMp1 | kMp2 | kWindow, MPFROM2SHORT(20, 20), MPFROM2SHORT(0, 0), back},
         {WM_MOUSEMOVE, kPosted | kMp1 | kWindow, MPFROM2SHORT(5, 8), nullptr, child},
         {WM_MOUSEMOVE, kPosted | kMp2 | kWindow, nullptr, MPFROM2SHORT(0, KC_CTRL), front}},
        "moves over back, child, front with Ctrl"));
}

TEST_F(InputTest, CaptureTakesThePointerMessages) {
    ASSERT_TRUE(WinSetCapture(HWND_DESKTOP, back));
    EXPECT_EQ(WinQueryCapture(HWND_DESKTOP), back);
    sim::MovePointer(10, 10);
    // With capture, back gets a point outside itself: 10 - 100 = -90 in both directions, which is
    // 65446 as a USHORT. Readers of mp1 have to take the halves as signed.
    EXPECT_TRUE(ExpectSequence(
        Run(),
        {{WM_MOUSEMOVE, kPosted | kMp1 | kWindow, MPFROM2SHORT(USHORT(-90), USHORT(-90)), nullptr, back}},
        "captured move outside the window"));
    WinSetCapture(HWND_DESKTOP, NULLHANDLE);
    // The same point again, but without capture it belongs to the desktop, so no recorder window
    // is told.
    sim::MovePointer(10, 10);
    EXPECT_TRUE(ExpectSequence(Run(), {}, "over the desktop nobody gets it"));
}

TEST_F(InputTest, ClicksDoubleClicksAndTheKeyStateTable) {
    sim::MovePointer(120, 120);
    Run();
    sim::PressButton(1);
    // The bit 0x8000 means that the button is down. The table already shows it before Run has
    // handled any message.
    EXPECT_EQ(WinGetKeyState(HWND_DESKTOP, VK_BUTTON1) & 0x8000, 0x8000);
    sim::ReleaseButton(1);
    EXPECT_EQ(WinGetKeyState(HWND_DESKTOP, VK_BUTTON1) & 0x8000, 0);
    // The second press comes 100 ms after the first, within the double-click time, and becomes
    // WM_BUTTON1DBLCLK. The third comes 600 ms later and is a plain WM_BUTTON1DOWN again.
    sim::AdvanceClock(100);
    sim::Click(1);
    sim::AdvanceClock(600);
    sim::Click(1);
    EXPECT_TRUE(
        ExpectSequence(Run(), kClickDoubleClickClick, "click, click within 500 ms, click after 600 ms"));
}

TEST_F(InputTest, ChordAndContextMenu) {
    sim::MovePointer(120, 120);
    Run();
    sim::Click(2);
    EXPECT_TRUE(ExpectSequence(Run(), kButton2Click, "button 2 click"));
    // Without this pause the next press of button 2 would fall within the double-click time of the
    // click above.
    sim::AdvanceClock(1000);
    sim::PressButton(1);
    // Button 1 is still down, so this press adds WM_CHORD, and releasing button 2 then brings no
    // WM_CONTEXTMENU.
    sim::PressButton(2);
    sim::ReleaseButton(2);
    sim::ReleaseButton(1);
    EXPECT_TRUE(ExpectSequence(Run(), kChord, "chord: no context menu"));
}

TEST_F(InputTest, KeysGoToTheFocusWindowWithTheirFlags) {
    ASSERT_TRUE(WinSetFocus(HWND_DESKTOP, child));
    log.Take();
    sim::PressKey(0x1D, VK_CTRL);
    sim::PressKey(0x38, VK_ALT);
    sim::PressKey(0x34, 0, '.');
    // A second press without a release between is a repeat, which the message marks with
    // KC_PREVDOWN.
    sim::PressKey(0x34, 0, '.');
    sim::ReleaseKey(0x34, 0, '.');
    sim::ReleaseKey(0x38, VK_ALT);
    const USHORT ctrlAlt = KC_CTRL | KC_ALT;
    // mp1 packs the scan code in its top byte, the repeat count below it and the KC_ flags in the
    // low word: 0x34010000 is scan code 0x34, once. mp2 has the character in its low half and the
    // virtual key in its high half. The release of the key has no KC_CHAR, and the release of Alt
    // carries KC_CTRL alone because Alt already counts as up.
    EXPECT_TRUE(ExpectSequence(
        Run(),
        {{WM_CHAR, kPosted | kWindow | kMp2, nullptr, MPFROM2SHORT(0, VK_CTRL), child},
         {WM_CHAR, kPosted},
         {WM_CHAR, kPosted | kMp1 | kMp2, MPFROMLONG(0x34010000 | KC_SCANCODE | KC_CHAR | ctrlAlt),
          MPFROM2SHORT('.', 0)},
         {WM_CHAR, kPosted | kMp1, MPFROMLONG(0x34010000 | KC_SCANCODE | KC_CHAR | ctrlAlt | KC_PREVDOWN)},
         {WM_CHAR, kPosted | kMp1, MPFROMLONG(0x34010000 | KC_SCANCODE | KC_KEYUP | KC_PREVDOWN | ctrlAlt)},
         {WM_CHAR, kPosted | kMp1,
          MPFROMLONG(0x38010000 | KC_SCANCODE | KC_VIRTUALKEY | KC_KEYUP | KC_PREVDOWN | KC_CTRL)}},
        "Ctrl+Alt+key, repeat, release"));
    // Ctrl was pressed but not released in this test, so it is still down while Alt is up.
    EXPECT_EQ(WinGetKeyState(HWND_DESKTOP, VK_CTRL) & 0x8000, 0x8000);
    EXPECT_EQ(WinGetKeyState(HWND_DESKTOP, VK_ALT) & 0x8000, 0);
}

// What the system input hook is handed, on whatever thread reads it.
MessageLog* hookLog = nullptr;
// Logs a message only when it is removed, since one that is peeked first would otherwise appear
// twice. Returning FALSE lets the input continue to its window.
BOOL LogInput(HAB, PQMSG q, ULONG fs) {
    if (fs == PM_REMOVE) hookLog->Add(q->hwnd, q->msg, q->mp1, q->mp2);
    return FALSE;
}

TEST_F(InputTest, InputOverBareDesktopReachesTheDesktopQueueAndPassesTheInputHook) {
    MessageLog seen;
    // seen is a local, so the hook has to be released before this test returns.
    hookLog = &seen;
    ASSERT_TRUE(WinSetHook(hab, HMQ_SYSTEM, HK_INPUT, PFN(&LogInput), NULLHANDLE));
    sim::MovePointer(10, 20);
    sim::Click(1);
    sim::PressKey(0x1E, 0, 'a');
    // The hook stays set until the input has been read; releasing it earlier would miss messages
    // still in the queue.
    Run();
    WinReleaseHook(hab, HMQ_SYSTEM, HK_INPUT, PFN(&LogInput), NULLHANDLE);
    EXPECT_TRUE(ExpectSequence(seen,
                               {{WM_MOUSEMOVE, kWindow | kMp1, MPFROM2SHORT(10, 20), nullptr, HWND_DESKTOP},
                                {WM_BUTTON1DOWN, kWindow, nullptr, nullptr, HWND_DESKTOP},
                                {WM_BUTTON1UP, kWindow, nullptr, nullptr, HWND_DESKTOP},
                                {WM_CHAR, kWindow | kMp2, nullptr, MPFROM2SHORT('a', 0), HWND_DESKTOP}},
                               "move, click and key with no window under the pointer and no focus"));
    EXPECT_TRUE(ExpectSequence(log, {}, "no window of the test hears them"));
}

// A click where input is refused is thrown away with a beep; a pointer move over a disabled window goes to
// the nearest ancestor outside every disabled window (the desktop, which records nothing here, for a
// disabled top-level window).
TEST_F(InputTest, DisabledWindowsAndWindowsOutsideASystemModalOneGetNoMouseInput) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
        LONG x, y;
        HWND receiver;  // of the move and the click; null: the click is thrown away with a beep
        HWND moveReceiver = NULLHANDLE;  // of the move when the click is refused
    };
    const Case cases[] = {
        {"disabled window", [&] { WinEnableWindow(back, FALSE); }, 120, 120, NULLHANDLE, NULLHANDLE},
        {"disabled child", [&] { WinEnableWindow(child, FALSE); }, 165, 165, NULLHANDLE, front},
        {"child of a disabled window", [&] { WinEnableWindow(front, FALSE); }, 165, 165, NULLHANDLE,
         NULLHANDLE},
        {"outside the system-modal window", [&] { WinSetSysModalWindow(HWND_DESKTOP, front); }, 120, 120,
         NULLHANDLE, NULLHANDLE},
        {"inside the system-modal window", [&] { WinSetSysModalWindow(HWND_DESKTOP, front); }, 165, 165,
         child},
        {"enabled window", [] {}, 120, 120, back},
    };
    for (const Case& c : cases) {
        c.arrange();
        sim::MovePointer(c.x, c.y);
        const ULONG beeps = sim::AlarmCount(WA_WARNING);
        sim::Click(1);
        const auto received = Run();
        if (c.receiver == NULLHANDLE) {
            std::vector<Expected> expected = {{WM_ENABLE, kOptional}};
            if (c.moveReceiver != NULLHANDLE)
                expected.push_back(
                    {WM_MOUSEMOVE, kPosted | kMp1 | kWindow, MPFROM2SHORT(15, 15), nullptr, c.moveReceiver});
            EXPECT_TRUE(ExpectSequence(received, expected, c.what));
            EXPECT_EQ(sim::AlarmCount(WA_WARNING), beeps + 1) << c.what;
        } else {
            EXPECT_TRUE(ExpectSequence(received,
                                       {{WM_MOUSEMOVE, kPosted | kWindow, nullptr, nullptr, c.receiver},
                                        {WM_BUTTON1DOWN, kPosted | kWindow, nullptr, nullptr, c.receiver},
                                        {WM_BUTTON1UP, kPosted | kWindow, nullptr, nullptr, c.receiver}},
                                       c.what));
            EXPECT_EQ(sim::AlarmCount(WA_WARNING), beeps) << c.what;
        }
        WinEnableWindow(back, TRUE);
        WinEnableWindow(front, TRUE);
        WinEnableWindow(child, TRUE);
        WinSetSysModalWindow(HWND_DESKTOP, NULLHANDLE);
        sim::AdvanceClock(1000);
        log.Take();
    }
}

TEST_F(InputTest, PointerMovesAreCoalescedPerWindowAndButtonsKeepTheirPlace) {
    // x runs from 110 to 159 at y = 110, below front's lower edge at 150, so all of these moves
    // belong to back.
    for (LONG i = 0; i < 100000; ++i) sim::MovePointer(110 + i % 50, 110);
    sim::MovePointer(165, 165);
    sim::MovePointer(120, 121);
    // A click separates the moves: those after it may not be merged into those before it, or a
    // window would see the pointer somewhere else at the time of the press.
    sim::Click(1);
    sim::MovePointer(121, 122);
    sim::MovePointer(122, 123);
    // The move to (120, 121) comes after the one over child, yet it updates the message already
    // waiting for back, which keeps its first place and ends with (20, 21). The two moves after
    // the click merge into one new message with the last position, (22, 23).
    EXPECT_TRUE(
        ExpectSequence(Run(),
                       {{WM_MOUSEMOVE, kPosted | kWindow | kMp1, MPFROM2SHORT(20, 21), nullptr, back},
                        {WM_MOUSEMOVE, kPosted | kWindow, nullptr, nullptr, child},
                        {WM_BUTTON1DOWN, kPosted | kMp1, MPFROM2SHORT(20, 21)},
                        {WM_BUTTON1UP, kPosted},
                        {WM_MOUSEMOVE, kPosted | kWindow | kMp1, MPFROM2SHORT(22, 23), nullptr, back}},
                       "a flood of moves, a click, two moves"));
}

}  // namespace
}  // namespace wintest
