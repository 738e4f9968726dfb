// Titles, icons and Workplace objects of task entries.
#include <memory>
#include <string>

#include "TaskListTest.h"
#include "TestIcons.h"
#include "platform/dos_system.h"
#include "platform/gpi_pointers.h"
#include "platform/win_atoms.h"
#include "tasks/TaskIcon.h"
#include "tasks/TaskTitle.h"

namespace taskstest {
namespace {

using TaskListPtr = std::unique_ptr<TaskList, TaskListDeleter>;

class TaskTitleIconTest : public TaskListTest {
  protected:
    void TearDown() override {
        for (HPOINTER hptr : copies) WinDestroyPointer(hptr);
        TaskListTest::TearDown();
    }
    // A private copy of a system icon: usable until destroyed.
    HPOINTER UsableIcon() {
        copies.push_back(WinQuerySysPointer(HWND_DESKTOP, SPTR_APPICON, TRUE));
        return copies.back();
    }
    HPOINTER DestroyedIcon() {
        const HPOINTER hptr = WinQuerySysPointer(HWND_DESKTOP, SPTR_ICONERROR, TRUE);
        WinDestroyPointer(hptr);
        return hptr;
    }
    // The one entry of a Z-order list.
    std::string OnlyTitle() {
        TaskListPtr list(new TaskList(TRUE, TRUE, TRUE));
        EXPECT_EQ(list->Count(), 1u);
        return list->Count() ? list->Entry(0).pszTitle : "";
    }

    std::vector<HPOINTER> copies;
};

TEST_F(TaskTitleIconTest, ComposeTitle) {
    SetUpContext();
    const HATOMTBL table = WinQuerySystemAtomTable();
    const ATOM file = WinAddAtom(table, "file.txt");
    const ATOM same = WinAddAtom(table, "Editor");
    struct Case {
        const char* what;
        const char* text;
        bool isFrame;
        bool titleBar;
        ATOM atom;
        const char* swtitle;
        const char* expected;
    };
    const Case cases[] = {
        {"frame text with a document", "Editor", true, true, file, "Sw", "Editor - file.txt"},
        {"document named as the title", "Editor", true, true, same, "Sw", "Editor"},
        {"no document", "Editor", true, true, 0, "Sw", "Editor"},
        {"atom naming nothing", "Editor", true, true, 0x7777, "Sw", "Editor"},
        {"no title bar", "Editor", true, false, file, "Sw", "Editor"},
        {"empty frame text", "", true, false, 0, "Switch title", "Switch title"},
        {"not a frame", "Text", false, false, 0, "Switch title", "Switch title"},
        {"document appended to the switch title", "", true, true, file, "Sw", "Sw - file.txt"},
        {"line breaks", "Line1\r\n\r\nLine2\n", true, false, 0, "Sw", "Line1 Line2 "},
        {"line breaks in the switch title", "", true, false, 0, "\n\rA\r\rB", " A B"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FrameShape shape;
        shape.text = c.text;
        shape.isFrame = c.isFrame;
        shape.titleBar = c.titleBar;
        shape.documentAtom = c.atom;
        const HWND frame = Frame(shape);
        const HSWITCH hswitch = AddEntry(frame, c.swtitle);
        EXPECT_EQ(OnlyTitle(), c.expected);
        WinRemoveSwitchEntry(hswitch);
        WinDestroyWindow(frame);
    }
}

TEST_F(TaskTitleIconTest, LongFrameTextAndLongDocumentNameAreKeptWhole) {
    SetUpContext();
    const std::string text(255, 't');
    const std::string document(255, 'd');
    FrameShape shape;
    shape.text = text.c_str();
    shape.titleBar = true;
    shape.documentAtom = WinAddAtom(WinQuerySystemAtomTable(), document.c_str());
    AddEntry(Frame(shape), "Sw");
    EXPECT_EQ(OnlyTitle(), text + " - " + document);
}

TEST_F(TaskTitleIconTest, IsUsableIcon) {
    EXPECT_FALSE(IsUsableIcon(NULLHANDLE));
    EXPECT_FALSE(IsUsableIcon(DestroyedIcon()));
    EXPECT_FALSE(IsUsableIcon(0x5A5A5));
    EXPECT_TRUE(IsUsableIcon(UsableIcon()));
    EXPECT_TRUE(IsUsableIcon(WinQuerySysPointer(HWND_DESKTOP, SPTR_PROGRAM, FALSE)));
}

TEST_F(TaskTitleIconTest, IconFallbacksByProgramKind) {
    IconFolder folder;
    std::string seamlessFile = folder.ProgramWithIcon("sol.exe");
    const HPOINTER frameIcon = UsableIcon(), switchIcon = UsableIcon(), broken = DestroyedIcon();
    struct Case {
        const char* what;
        ULONG progType;
        HPOINTER frame;
        HPOINTER switchList;
        const char* clientClass;
        HPOINTER expected;  // 0: the system program icon; 1: the icon cache's
    };
    const Case cases[] = {
        {"PM program", PROG_PM, frameIcon, switchIcon, nullptr, frameIcon},
        {"PM program, frame icon broken", PROG_PM, broken, switchIcon, nullptr, switchIcon},
        {"PM program, both broken", PROG_PM, broken, broken, nullptr, 0},
        {"default program without icons", PROG_DEFAULT, 0, 0, nullptr, 0},
        {"text-mode program", PROG_WINDOWABLEVIO, 0, switchIcon, nullptr, switchIcon},
        {"windowed DOS, not seamless", PROG_WINDOWEDVDM, frameIcon, 0, "VioClient", frameIcon},
        {"seamless WIN-OS/2", PROG_WINDOWEDVDM, frameIcon, switchIcon, "SeamlessClass", 1},
    };
    SetUpContext();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FrameShape shape;
        shape.icon = c.frame;
        shape.clientClass = c.clientClass;
        const HWND frame = Frame(shape);
        if (c.clientClass) WinSetWindowPtr(WinWindowFromID(frame, FID_CLIENT), QWL_USER, seamlessFile.data());
        const HSWITCH hswitch = AddEntry(frame, "P", SWL_VISIBLE, SWL_JUMPABLE, c.progType, c.switchList);
        TaskListPtr list(new TaskList(FALSE, TRUE, TRUE));
        ASSERT_EQ(list->Count(), 1u);
        const HPOINTER expected = c.expected == 0   ? TaskListContext::Get().hptrDefault
                                  : c.expected == 1 ? iconCache->Lookup(hswitch)
                                                    : c.expected;
        EXPECT_NE(expected, NULLHANDLE);
        EXPECT_EQ(list->Entry(0).hptrIcon, expected);
        WinRemoveSwitchEntry(hswitch);
        iconCache->RemoveSwitchEntry(hswitch);
        WinDestroyWindow(frame);
    }
}

TEST_F(TaskTitleIconTest, ContextHoldsTheDesktopClassAndTheSharedProgramIcon) {
    SetUpContext();
    const TaskListContext& context = TaskListContext::Get();
    EXPECT_TRUE(context.fSetUp);
    EXPECT_EQ(context.ignoreList, ignoreList);
    EXPECT_EQ(context.iconCache, iconCache);
    EXPECT_EQ(context.hatomtblSystem, WinQuerySystemAtomTable());
    EXPECT_EQ(context.desktopClass, somFindClass(somIdFromString("WPDesktop")));
    EXPECT_NE(context.desktopClass, nullptr);
    EXPECT_EQ(context.hptrDefault, WinQuerySysPointer(HWND_DESKTOP, SPTR_PROGRAM, FALSE));
    const HPOINTER program = context.hptrDefault;
    TaskListContext::SetUp(nullptr, nullptr);
    EXPECT_EQ(TaskListContext::Get().ignoreList, ignoreList) << "set up once";
    TaskListContext::Release();
    EXPECT_FALSE(TaskListContext::Get().fSetUp);
    EXPECT_TRUE(IsUsableIcon(program)) << "the system's program icon outlives the context";
    TaskListContext::SetUp(ignoreList, iconCache);
    EXPECT_TRUE(TaskListContext::Get().fSetUp) << "a later bar sets it up again";
}

TEST_F(TaskTitleIconTest, NoObjectOwnsAFrameOnThisDesktop) {
    SetUpContext();
    FrameShape shape;
    EXPECT_EQ(ObjectFromFrame(Frame(shape)), nullptr);
}

#if DRAVLEN_BUILD_2X
TEST_F(TaskTitleIconTest, OlderDesktopIsAskedThroughTheFrame) {
    platform::SetSystemVersion(20, 10);
    SetUpContext();
    platform::SetSystemVersion(20, 40);
    EXPECT_EQ(TaskListContext::Get().pfnObjectFromFrame, nullptr);
    struct Case {
        ULONG reply;
        ULONG expected;
    };
    for (const Case& c : {Case{0, 0}, Case{0x00123456, 0x00123456}, Case{0xFFFF0001, 0}, Case{0xFFFFFFFF, 0},
                          Case{0xFFFE0000, 0xFFFE0000}}) {
        SCOPED_TRACE(c.reply);
        FrameShape shape;
        shape.frameObjectReply = c.reply;
        const WPObject* object = ObjectFromFrame(Frame(shape));
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(object), c.expected);
    }
}

TEST_F(TaskTitleIconTest, WarpLevelDesktopIsAskedThroughItsClassMethod) {
    SetUpContext();
    EXPECT_EQ(TaskListContext::Get().pfnObjectFromFrame, &wpclsQueryObjectFromFrame);
    FrameShape shape;
    shape.frameObjectReply = 0x00123456;
    EXPECT_EQ(ObjectFromFrame(Frame(shape)), nullptr) << "the frame is not asked";
}
#else
TEST_F(TaskTitleIconTest, WarpBuildAsksTheClassMethodEvenOfAnOlderDesktop) {
    platform::SetSystemVersion(20, 10);
    SetUpContext();
    platform::SetSystemVersion(20, 40);
    FrameShape shape;
    shape.frameObjectReply = 0x00123456;
    EXPECT_EQ(ObjectFromFrame(Frame(shape)), nullptr) << "the frame is not asked";
}
#endif

}  // namespace
}  // namespace taskstest
