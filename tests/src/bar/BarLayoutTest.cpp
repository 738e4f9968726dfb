// Scrolling: which buttons are in view and which arrows are enabled through a sequence of arrow commands and
// rebuilds, on a 640-pixel bottom bar with 14 slots. A step keeps the buttons; a rebuild keeps the position
// unless fewer tasks leave it out of range.
#include "BarTest.h"
#include "bar/BarMessages.h"
#include "platform/win_controls.h"

namespace bartest {
namespace {

// Forward and Back are directions in the task order, not on the screen: Forward raises the index
// of the first visible task, whichever arrow does that.
enum class Step { Forward, Back, RemoveOne, AddOne };

struct ScrollStep {
    // The change to make; the other fields are the state expected after it.
    Step step;
    ULONG firstVisible;
    bool lowArrowEnabled;   // 10000
    bool highArrowEnabled;  // 10001
};

class ScrollTest : public BarTest {
  protected:
    // The screen size and the profile have to be set before a test calls MakeBar. A width of 640
    // less two arrows of 40 leaves 560, which is exactly 14 slots of 40.
    void SetUp() override {
        BarTest::SetUp();
        SetScreen(640, 480);
        WriteProfileLong("ZOrder", 0);
    }

    void Do(Step step) {
        switch (step) {
            case Step::Forward:
                Command(settingsReversed ? ID_ARROW_LOW : ID_ARROW_HIGH);
                break;
            case Step::Back:
                Command(settingsReversed ? ID_ARROW_HIGH : ID_ARROW_LOW);
                break;
            // The program leaves the list before the notice is posted, so the rebuild finds one
            // task fewer. Taking the last one keeps the indexes of the others.
            case Step::RemoveOne:
                RemoveProgram(programs.back());
                programs.pop_back();
                PostToBar(BM_SWITCH_REMOVED, 0);
                break;
            case Step::AddOne:
                programs.push_back(AddProgram("Added"));
                PostToBar(BM_REFRESH);
                break;
        }
    }

    // The source matters: the bar acts on these ids as push-button commands, as the last test
    // shows with a different source.
    void Command(ULONG id) { PostToBar(WM_COMMAND, id, CMDSRC_PUSHBUTTON); }

    // The tasks whose buttons are visible, as [first, last] indexes.
    void ExpectInView(ULONG first, ULONG count) {
        for (ULONG i = 0; i < bar->TaskCount(); ++i)
            EXPECT_EQ(WinIsWindowVisible(bar->TaskButton(i)) != 0, i >= first && i < first + count) << i;
    }

    // Carries out the steps in order on one bar, each starting from the state the one before left,
    // and checks position, arrows and visible buttons after each.
    void Run(const std::vector<ScrollStep>& steps) {
        for (const ScrollStep& s : steps) {
            SCOPED_TRACE(&s - steps.data());
            Do(s.step);
            EXPECT_EQ(bar->FirstVisible(), s.firstVisible);
            EXPECT_EQ(WinIsWindowEnabled(bar->Arrow(0)) != 0, s.lowArrowEnabled);
            EXPECT_EQ(WinIsWindowEnabled(bar->Arrow(1)) != 0, s.highArrowEnabled);
            const ULONG n = bar->TaskCount();
            // The position may not pass n - 14, or slots would stay empty at the end: 20 tasks
            // allow at most 6, and 14 or fewer allow only 0.
            EXPECT_LE(bar->FirstVisible(), n > 14 ? n - 14 : 0) << "the scroll invariant";
            ExpectInView(bar->FirstVisible(), std::min<ULONG>(14, n - bar->FirstVisible()));
        }
    }

    std::vector<HSWITCH> programs;
    // Must agree with fReversed in the profile; it only tells Do which arrow id is the forward
    // one.
    bool settingsReversed = false;
};

TEST_F(ScrollTest, ArrowsFollowThePositionThroughStepsAndRebuilds) {
    for (int i = 0; i < 20; ++i) programs.push_back(AddProgram(("Program " + std::to_string(i)).c_str()));
    MakeBar();
    PostToBar(BM_SHOW_HIDE, 1);
    EXPECT_EQ(bar->FirstVisible(), 0u);
    EXPECT_FALSE(WinIsWindowEnabled(bar->Arrow(0)));
    EXPECT_TRUE(WinIsWindowEnabled(bar->Arrow(1)));
    // With 18 tasks the end is 4, so stepping back to 3 leaves one step of room. Position 3 is
    // then kept with 19 and 18 tasks, becomes the end at 17 (17 - 14 = 3), and from there a
    // removal pulls it back by one until 14 tasks fit.
    Run({
        {Step::Back, 0, false, true},  // already at the start: ignored
        {Step::Forward, 1, true, true},
        {Step::Forward, 2, true, true},
        {Step::Forward, 3, true, true},
        {Step::Forward, 4, true, true},
        {Step::Forward, 5, true, true},
        {Step::Forward, 6, true, false},  // 20 - 14: the end
        {Step::Forward, 6, true, false},  // ignored
        {Step::RemoveOne, 5, true, false},
        {Step::RemoveOne, 4, true, false},
        {Step::Back, 3, true, true},
        {Step::AddOne, 3, true, true},
        {Step::RemoveOne, 3, true, true},
        {Step::RemoveOne, 3, true, false},
        {Step::RemoveOne, 2, true, false},
        {Step::RemoveOne, 1, true, false},
        {Step::RemoveOne, 0, false, false},  // 14 tasks fit
        {Step::RemoveOne, 0, false, false},
    });
}

// The same handle at index 5 before and after shows that the button was moved, not created anew.
// One step shifts it by one slot of 40 pixels.
TEST_F(ScrollTest, AStepMovesTheSameButtons) {
    AddPrograms(20);
    MakeBar();
    PostToBar(BM_SHOW_HIDE, 1);
    const HWND button = bar->TaskButton(5);
    SWP before{};
    WinQueryWindowPos(button, &before);
    Command(ID_ARROW_HIGH);
    EXPECT_EQ(bar->TaskButton(5), button);
    SWP after{};
    WinQueryWindowPos(button, &after);
    EXPECT_EQ(after.x, before.x - 40);
}

// Reversed: task 0 sits next to the right arrow, which is the back arrow.
TEST_F(ScrollTest, ReversedOrderRunsFromTheRight) {
    WriteProfileLong("fReversed", 1);
    settingsReversed = true;
    for (int i = 0; i < 16; ++i) programs.push_back(AddProgram(("Program " + std::to_string(i)).c_str()));
    MakeBar();
    PostToBar(BM_SHOW_HIDE, 1);
    SWP first{};
    WinQueryWindowPos(bar->TaskButton(0), &first);
    // The screen's width less the right arrow and the button itself gives 560. Task 13 lies 13
    // slots further left, at 560 - 13 * 40 = 40, right beside the left arrow.
    EXPECT_EQ(first.x, 640 - 40 - 40);
    SWP last{};
    WinQueryWindowPos(bar->TaskButton(13), &last);
    EXPECT_EQ(last.x, 40);
    Run({
        {Step::Forward, 1, true, true},
        {Step::Forward, 2, false, true},  // 16 - 14: the end; 10000 is the forward arrow
        {Step::Forward, 2, false, true},
        {Step::Back, 1, true, true},
        {Step::Back, 0, true, false},
    });
}

TEST_F(ScrollTest, CommandsWhileHiddenAndForeignIdsAreIgnored) {
    AddPrograms(20);
    MakeBar();
    // Posted while the bar is hidden, and it must not take effect later either: the position is
    // still 0 at the end, after the bar has been shown.
    Command(ID_ARROW_HIGH);
    EXPECT_EQ(bar->FirstVisible(), 0u);
    PostToBar(BM_SHOW_HIDE, 1);
    // With tasks 0 to 19, 20 is the first id past the buttons, and 10002 the first past the
    // arrows. Id 3 below does name a task, but its command doesn't come from a push button.
    for (ULONG id : {20u, 9999u, 0xFFFFu, 10002u}) PostToBar(WM_COMMAND, id, CMDSRC_PUSHBUTTON);
    PostToBar(WM_COMMAND, 3, CMDSRC_OTHER);
    EXPECT_TRUE(bar->IsShown());
    EXPECT_EQ(bar->FirstVisible(), 0u);
}

}  // namespace
}  // namespace bartest
