// Dialog objects against the real dialog manager: the link made at WM_INITDLG, messages that reach a dialog
// without object, and destruction. The dialog comes from this program's own resource table.
#include <gtest/gtest.h>

#include <vector>

#include "QueueTest.h"
#include "foundation/DialogObject.h"
#include "platform/resources.h"
#include "platform/win.h"
#include "platform/win_controls.h"
#include "platform/win_dialogs.h"
#include "platform/win_frame.h"

using testsupport::QueueTest;

namespace {

// The tests load one small dialog from a resource table built into the program and follow the tie
// between its window and a DialogObject. TestDialog logs what its DialogProc receives, so a test
// can tell whether a message went through the object or was handled without it. The log belongs to
// the fixture and outlives the objects, which lets it be read after a delete.
constexpr ULONG kDialogId = 100;
constexpr ULONG kAnswer = 0x5A5A;
constexpr ULONG WM_TEST = WM_USER + 100;

constexpr DLGITEMTEMPLATE kControls[] = {
    {.pszClass = WC_STATIC,
     .pszText = "Text",
     .flStyle = WS_VISIBLE,
     .id = 10,
     .x = 4,
     .y = 20,
     .cx = 60,
     .cy = 8},
    {.pszClass = WC_BUTTON,
     .pszText = "OK",
     .flStyle = WS_VISIBLE,
     .id = DID_OK,
     .x = 4,
     .y = 4,
     .cx = 40,
     .cy = 12},
};
constexpr DIALOGRESOURCE kDialogs[] = {
    {.id = kDialogId,
     .dialog = {.pszClass = WC_FRAME,
                .pszText = "Test",
                .flStyle = FS_DLGBORDER,
                .id = kDialogId,
                .x = 10,
                .y = 10,
                .cx = 100,
                .cy = 50,
                .children = kControls}},
};

}  // namespace

// A const at namespace scope is private to its source file by default, so extern and a place
// outside the unnamed namespace are needed for the table to be found by name.
extern "C" const ResourceTable ProgramResources = {
    RESOURCE_TABLE_MAGIC, RESOURCE_TABLE_VERSION, kDialogs, {}, {}};

namespace {

// Logs each message its DialogProc sees, and the object's dialog at WM_INITDLG; answers WM_TEST itself.
class TestDialog : public DialogObject {
  public:
    explicit TestDialog(std::vector<ULONG>* log) : log_(log) {}

    // NULLHANDLE as the module selects the program's own resources. Another id lets a test ask for
    // a template that does not exist.
    HWND Load(ULONG id = kDialogId) { return DialogObject::Load(HWND_DESKTOP, HWND_DESKTOP, NULLHANDLE, id); }

    MRESULT DialogProc(ULONG msg, MPARAM mp1, MPARAM mp2) override {
        log_->push_back(msg);
        // The handle is copied at this moment because looking at it after Load could not show that
        // it was already set during WM_INITDLG.
        if (msg == WM_INITDLG) hwndAtInit = hwnd;
        if (msg == WM_TEST) return MRFROMLONG(kAnswer);
        return DialogObject::DialogProc(msg, mp1, mp2);
    }

    // This hands out the shared procedure so that a dialog can be loaded with it but without an
    // object.
    static PFNWP Procedure() { return SharedDialogProc; }

    HWND hwndAtInit = NULLHANDLE;

  private:
    std::vector<ULONG>* log_;
};

class DialogObjectTest : public QueueTest<> {
  protected:
    std::vector<ULONG> log;
};

TEST_F(DialogObjectTest, LoadLinksTheDialogBeforeTheObjectSeesWmInitdlg) {
    auto* object = new TestDialog(&log);
    const HWND hwnd = object->Load();
    ASSERT_NE(hwnd, NULLHANDLE);
    EXPECT_EQ(object->Window(), hwnd);
    EXPECT_EQ(object->hwndAtInit, hwnd);
    EXPECT_EQ(WinQueryWindowPtr(hwnd, QWL_USER), object);
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), WM_INITDLG) << "nothing before WM_INITDLG reached the object";
    log.clear();

    EXPECT_EQ(WinSendMsg(hwnd, WM_TEST, nullptr, nullptr), MRFROMLONG(kAnswer));
    EXPECT_EQ(log, std::vector<ULONG>{WM_TEST});
    delete object;
}

TEST_F(DialogObjectTest, DialogWithoutObjectGetsDefaultDialogProcessing) {
    const HWND stray =
        WinLoadDlg(HWND_DESKTOP, HWND_DESKTOP, TestDialog::Procedure(), NULLHANDLE, kDialogId, nullptr);
    ASSERT_NE(stray, NULLHANDLE);
    EXPECT_EQ(WinQueryWindowPtr(stray, QWL_USER), nullptr);
    // The default procedure is called directly for comparison, so the test does not assume a
    // particular result.
    EXPECT_EQ(WinSendMsg(stray, WM_TEST, nullptr, nullptr), WinDefDlgProc(stray, WM_TEST, nullptr, nullptr));
    WinDestroyWindow(stray);
}

TEST_F(DialogObjectTest, DeletingTheObjectDestroysItsDialogPastTheDerivedClass) {
    auto* object = new TestDialog(&log);
    const HWND hwnd = object->Load();
    log.clear();

    // By the time the base destructor runs, the derived part is gone and virtual calls end in the
    // base class. Messages sent while the window is destroyed therefore cannot reach the logging
    // override.
    delete object;
    EXPECT_FALSE(WinIsWindow(hab, hwnd));
    EXPECT_TRUE(log.empty()) << "WM_DESTROY reached the base part only";
}

TEST_F(DialogObjectTest, DeletingAnObjectWhoseDialogIsGoneDestroysNothing) {
    auto* object = new TestDialog(&log);
    const HWND hwnd = object->Load();
    WinDestroyWindow(hwnd);
    // Reading the last error also clears it, so whatever is found after the delete was caused by
    // the delete.
    WinGetLastError(hab);

    delete object;
    EXPECT_EQ(WinGetLastError(hab), 0u) << "no call on the stale handle";
}

// The failed load must leave the object without a handle, and it is then destroyed in that state
// at the end of the test.
TEST_F(DialogObjectTest, MissingTemplateLeavesNoDialog) {
    TestDialog object(&log);
    EXPECT_EQ(object.Load(999), NULLHANDLE);
    EXPECT_EQ(object.Window(), NULLHANDLE);
    EXPECT_TRUE(log.empty());
}

}  // namespace
