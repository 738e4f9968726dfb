/*
 * Checks the message box in the mode where no window appears: WinMessageBox records the box and
 * returns an answer at once. The answer is a queued one if it fits the box, otherwise the default
 * button. The records are shared by the whole process, so the fixture clears them before each
 * test, and the tests can then count on finding exactly their own box.
 */
#include <gtest/gtest.h>

#include "platform/sim_msgbox.h"
#include "platform/win_msgbox.h"

namespace {

class MessageBoxTest : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::sim::ClearMessageBoxes();
        platform::sim::EchoMessageBoxes(false);
    }
};

TEST_F(MessageBoxTest, RecordsWhatTheUserWouldSee) {
    ULONG answer = WinMessageBox(1, 0, "Line one\rLine two", "Dravlen", 0, MB_OK | MB_ERROR | MB_MOVEABLE);
    EXPECT_EQ(answer, MBID_OK);
    auto boxes = platform::sim::MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Dravlen");
    EXPECT_EQ(boxes[0].text, "Line one\rLine two");
    // MB_ERROR is 0x0040 and MB_MOVEABLE is 0x4000, while MB_OK adds nothing.
    EXPECT_EQ(boxes[0].style, 0x4040u);
    EXPECT_EQ(boxes[0].parent, 1u);
}

TEST_F(MessageBoxTest, NullCaptionReadsErrorAndNullTextIsEmpty) {
    WinMessageBox(1, 0, nullptr, nullptr, 0, MB_OK);
    auto boxes = platform::sim::MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Error");
    EXPECT_EQ(boxes[0].text, "");
}

struct AnswerCase {
    ULONG style;
    ULONG queued;  // 0: nothing queued
    ULONG expected;
};

class MessageBoxAnswerTest : public MessageBoxTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(MessageBoxAnswerTest, AnswersWithQueuedOrDefaultButton) {
    const AnswerCase& c = GetParam();
    if (c.queued) platform::sim::QueueMessageBoxAnswer(c.queued);
    EXPECT_EQ(WinMessageBox(1, 0, "t", "c", 0, c.style), c.expected);
}

// The less obvious cases fall back: a third default button in a box of two gives the first, OK,
// and a queued MBID_NO is not used for a box that has only OK. A style with no known set of
// buttons gives MBID_ERROR.
INSTANTIATE_TEST_SUITE_P(Styles, MessageBoxAnswerTest,
                         ::testing::Values(AnswerCase{MB_OK, 0, MBID_OK}, AnswerCase{MB_YESNO, 0, MBID_YES},
                                           AnswerCase{MB_YESNO | MB_DEFBUTTON2, 0, MBID_NO},
                                           AnswerCase{MB_OKCANCEL | MB_DEFBUTTON3, 0, MBID_OK},
                                           AnswerCase{MB_YESNOCANCEL, MBID_CANCEL, MBID_CANCEL},
                                           AnswerCase{MB_OK, MBID_NO, MBID_OK},
                                           AnswerCase{0x000F, 0, MBID_ERROR}));

}  // namespace
