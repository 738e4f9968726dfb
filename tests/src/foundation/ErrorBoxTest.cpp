// ErrorBox and PmErrorBox, checked through the platform's record of the boxes the user would have seen.
#include <gtest/gtest.h>

#include <string>

#include "QueueTest.h"
#include "foundation/ErrorBox.h"
#include "platform/sim_msgbox.h"
#include "platform/win.h"

using testsupport::QueueTest;

namespace {

using platform::sim::MessageBoxes;
using platform::sim::MessageBoxRecord;

// Message boxes are recorded by the platform, so a test calls ErrorBox or PmErrorBox and then
// reads the caption, text and style back. SetUp empties the record, and OnlyBox relies on that
// when it insists on exactly one box.
class ErrorBoxTest : public QueueTest<> {
  protected:
    void SetUp() override {
        QueueTest::SetUp();
        platform::sim::EchoMessageBoxes(false);
        platform::sim::ClearMessageBoxes();
    }

    // A wrong count is reported as a failure, and an empty record stands in when there is no box,
    // so the caller's comparisons never index an empty list.
    static MessageBoxRecord OnlyBox() {
        const auto boxes = MessageBoxes();
        EXPECT_EQ(boxes.size(), 1u);
        return boxes.empty() ? MessageBoxRecord{} : boxes[0];
    }
    static void ExpectErrorBoxFrame(const MessageBoxRecord& box) {
        EXPECT_EQ(box.parent, HWND_DESKTOP);
        EXPECT_EQ(box.owner, NULLHANDLE);
        EXPECT_EQ(box.id, 0u);
        EXPECT_EQ(box.style, 0x4040u);
    }
};

TEST_F(ErrorBoxTest, ShowsTheFormattedTextUnderTheProductCaption) {
    ErrorBox("Error %x in wpFreeMem", 0x1F4u);
    const MessageBoxRecord box = OnlyBox();
    EXPECT_EQ(box.caption, "Dravlen");
    EXPECT_EQ(box.text, "Error 1f4 in wpFreeMem");
    ExpectErrorBoxFrame(box);
}

TEST_F(ErrorBoxTest, LongTextIsCutAt4095Characters) {
    // The text is longer than the limit; 4095 characters and the terminator make 4096.
    const std::string text(5000, 'a');
    ErrorBox("%s", text.c_str());
    EXPECT_EQ(OnlyBox().text, text.substr(0, 4095));
}

TEST_F(ErrorBoxTest, PmErrorBoxWithoutErrorSaysSo) {
    // Reading the error clears it, so nothing from earlier calls is left to report.
    WinGetLastError(hab);
    PmErrorBox("Unable to start delay timer.");
    const MessageBoxRecord box = OnlyBox();
    EXPECT_EQ(box.caption, "Unable to start delay timer.");
    EXPECT_EQ(box.text, "No error information available.");
    ExpectErrorBoxFrame(box);
}

TEST_F(ErrorBoxTest, PmErrorBoxShowsTheLastErrorText) {
    // Stopping a timer that was never started fails and leaves a known error behind.
    ASSERT_FALSE(WinStopTimer(hab, NULLHANDLE, 77));
    PmErrorBox("Error posting close message to WPS object.");
    const MessageBoxRecord box = OnlyBox();
    EXPECT_EQ(box.caption, "Error posting close message to WPS object.");
    EXPECT_EQ(box.text, "The timer does not exist.");
    ExpectErrorBoxFrame(box);
}

}  // namespace
