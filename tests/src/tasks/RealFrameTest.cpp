// The task list with the platform's own standard frame: its switch entry, title bar, document atom, system
// menu and system commands.
#include <algorithm>
#include <memory>

#include "MessageLog.h"
#include "RecordingWindow.h"
#include "TaskListTest.h"
#include "platform/sim.h"
#include "platform/win_atoms.h"
#include "platform/win_frame.h"

namespace taskstest {
namespace {

using TaskListPtr = std::unique_ptr<TaskList, TaskListDeleter>;

class RealFrameTest : public TaskListTest {
  protected:
    void SetUp() override {
        TaskListTest::SetUp();
        testsupport::RegisterRecorder(hab, log);
        // FCF_STANDARD includes FCF_TASKLIST, so the frame enters itself in the switch list and
        // these tests add no entry of their own.
        ULONG flags = FCF_STANDARD;
        frame = WinCreateStdWindow(HWND_DESKTOP, WS_VISIBLE, &flags, testsupport::kRecorderClass, "Editor", 0,
                                   NULLHANDLE, 0, &client);
        windows.push_back(frame);
        SetUpContext();
    }
    ULONG Style() { return WinQueryWindowULong(frame, QWL_STYLE); }
    TaskListPtr List() { return TaskListPtr(new TaskList(TRUE, TRUE, TRUE)); }
    bool ClientReceived(ULONG msg) {
        // Take also empties the log, so each call answers only for the messages since the previous
        // one.
        const auto messages = log.Take();
        return std::any_of(messages.begin(), messages.end(), [&](const testsupport::LoggedMessage& m) {
            return m.hwnd == client && m.msg == msg;
        });
    }

    testsupport::MessageLog log;
    HWND frame = NULLHANDLE, client = NULLHANDLE;
};

TEST_F(RealFrameTest, StandardFrameIsATaskWithItsDocumentInTheTitle) {
    const ATOM document = WinAddAtom(WinQuerySystemAtomTable(), "file.txt");
    // The title bar gets the document as an atom, not as text, so the name must be in the system
    // atom table first. The list joins it to the frame text as "Editor - file.txt".
    WinSendMsg(WinWindowFromID(frame, FID_TITLEBAR), TBM_SETDOCATOM, MPFROMLONG(document), MPVOID);
    TaskListPtr list = List();
    ASSERT_EQ(list->Count(), 1u);
    EXPECT_EQ(list->Entry(0).hwnd, frame);
    EXPECT_EQ(list->Entry(0).hswitch, WinQuerySwitchHandle(frame, 0));
    EXPECT_NE(list->Entry(0).hswitch, NULLHANDLE);
    EXPECT_STREQ(list->Entry(0).pszTitle, "Editor - file.txt");
    EXPECT_EQ(list->Entry(0).hptrIcon, TaskListContext::Get().hptrDefault) << "a frame without an icon";
}

TEST_F(RealFrameTest, ActionsFollowTheSystemMenuAndTheFramesState) {
    TaskListPtr list = List();
    ASSERT_EQ(list->Count(), 1u);
    EXPECT_EQ(list->QueryTaskActions(0), TA_MINIMIZE | TA_MAXIMIZE | TA_HIDE);
    EXPECT_TRUE(list->MinimizeTask(0));
    EXPECT_TRUE(Style() & WS_MINIMIZED);
    // The mask leaves maximize and hide aside: once minimized, the frame offers restore in place
    // of minimize.
    EXPECT_EQ(list->QueryTaskActions(0) & (TA_MINIMIZE | TA_RESTORE), TA_RESTORE);
    // SwitchTo returns 0 on success, and has to restore the frame as well as activate it.
    EXPECT_EQ(list->SwitchTo(0), 0u);
    EXPECT_FALSE(Style() & WS_MINIMIZED);
    EXPECT_EQ(WinQueryActiveWindow(HWND_DESKTOP), frame);
}

TEST_F(RealFrameTest, CloseTaskReachesTheClientAsTheSystemMenusClose) {
    TaskListPtr list = List();
    // Drops what arrived while the frame was created, so that a WM_CLOSE found later comes from
    // CloseTask.
    log.Take();
    list->CloseTask(0);
    // The close is posted, so nothing reaches the client until the queue has run.
    platform::sim::RunUntilIdle();
    EXPECT_TRUE(ClientReceived(WM_CLOSE));
}

}  // namespace
}  // namespace taskstest
