// Which switch entries and Golden CommPass windows become tasks, and in which order.
#include <gmock/gmock.h>

#include <memory>

#include "TaskListTest.h"

namespace taskstest {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using TaskListPtr = std::unique_ptr<TaskList, TaskListDeleter>;

// The three ways to build a list: switch entries in their own order, desktop windows from the top
// down, and the plain copy of the switch list.
enum class Build { SwitchListOrder, ZOrder, Plain };

TaskListPtr Make(Build build, BOOL fGcpMsg = TRUE, BOOL fGcpIndex = TRUE) {
    // The plain build takes no Golden CommPass flags, so both arguments are without effect here.
    if (build == Build::Plain) return TaskListPtr(TaskList::FromSwitchList());
    return TaskListPtr(new TaskList(build == Build::ZOrder, fGcpMsg, fGcpIndex));
}

const char* Name(Build build) {
    return build == Build::ZOrder ? "Z-order" : build == Build::Plain ? "plain" : "switch-list order";
}

class TaskListBuildTest : public TaskListTest {};

TEST_F(TaskListBuildTest, EmptySwitchListGivesAnEmptyListAndAllActionsDoNothing) {
    SetUpContext();
    for (Build build : {Build::SwitchListOrder, Build::ZOrder, Build::Plain}) {
        SCOPED_TRACE(Name(build));
        TaskListPtr list = Make(build);
        EXPECT_EQ(list->Count(), 0u);
        // Both walk the list from its last entry, so a count of 0 must not wrap round to a huge
        // index.
        list->MinimizeAll();
        list->CloseAll();
    }
    EXPECT_TRUE(testsupport::ExpectSequence(log, {}, "actions on an empty list"));
}

// Entries: A, B, C added in this order; A is then brought to the top of the Z-order. Left out everywhere: an
// ignored entry, an invisible one and one without a window. Kept: a visible entry that is not jumpable. A
// child window's entry is a task only where the switch list is read (it is no child of the desktop).
TEST_F(TaskListBuildTest, AdmissionAndOrderInEachBuild) {
    FrameShape shape;
    const HWND a = Frame(shape), b = Frame(shape), c = Frame(shape);
    const HWND ignored = Frame(shape), invisible = Frame(shape), notJumpable = Frame(shape);
    // Its parent is the frame a, so a walk over the desktop's children does not meet it.
    const HWND child =
        WinCreateWindow(a, "TasksTestFrame", "", WS_VISIBLE, 0, 0, 5, 5, a, HWND_TOP, 7, nullptr, nullptr);
    AddEntry(a, "A");
    AddEntry(b, "B");
    AddEntry(c, "C");
    const HSWITCH hIgnored = AddEntry(ignored, "Ignored");
    AddEntry(invisible, "Invisible", SWL_INVISIBLE);
    AddEntry(NULLHANDLE, "No window");
    AddEntry(notJumpable, "Not jumpable", SWL_VISIBLE, SWL_NOTJUMPABLE);
    AddEntry(child, "Child");
    SetUpContext();
    ignoreList->SetFlags(0, 0);
    ignoreList->IgnoreSwitchEntry(hIgnored);
    // Changes the Z-order only; the switch list keeps A, B, C, so the builds below can be told
    // apart.
    WinSetWindowPos(a, HWND_TOP, 0, 0, 0, 0, SWP_ZORDER);

    EXPECT_THAT(Windows(*Make(Build::SwitchListOrder)), ElementsAre(a, b, c, notJumpable, child));
    EXPECT_THAT(Windows(*Make(Build::Plain)), ElementsAre(a, b, c, notJumpable, child));
    // A new window is created on top, so c lies above b and notJumpable above c. With a raised
    // last, the order from the top is a, notJumpable, c, b.
    EXPECT_THAT(Windows(*Make(Build::ZOrder)), ElementsAre(a, notJumpable, c, b));
}

TEST_F(TaskListBuildTest, PlainListTakesTitleAndIconFromTheSwitchListAsTheyAre) {
    FrameShape shape;
    shape.text = "Frame text";
    const HWND frame = Frame(shape);
    // The line break and the made-up icon handle show that the plain list passes both on
    // untouched. Nothing draws the icon, so it need not exist.
    const HSWITCH hswitch = AddEntry(frame, "Two\r\nlines", SWL_VISIBLE, SWL_JUMPABLE, PROG_PM, 0x4242);
    SetUpContext();
    TaskListPtr plain = Make(Build::Plain);
    ASSERT_EQ(plain->Count(), 1u);
    EXPECT_TRUE(plain->IsPlain());
    EXPECT_EQ(plain->Entry(0).hswitch, hswitch);
    EXPECT_STREQ(plain->Entry(0).pszTitle, "Two\r\nlines");
    EXPECT_EQ(plain->Entry(0).hptrIcon, 0x4242u);
    TaskListPtr display = Make(Build::SwitchListOrder);
    EXPECT_FALSE(display->IsPlain());
    // The same entry in a display list takes its title from the frame's text instead of the switch
    // list.
    EXPECT_STREQ(display->Entry(0).pszTitle, "Frame text");
}

TEST_F(TaskListBuildTest, EntryOfAWindowThatVanishedAfterTheSnapshotIsSkipped) {
    FrameShape shape;
    const HWND kept = Frame(shape);
    AddEntry(kept, "Kept");
    const HSWITCH entry = AddProgram("Vanishing");
    SetUpContext();
    // The whole structure is queried first, because the change call replaces all of it. Clearing
    // just the window handle leaves an entry whose window is gone, which each build must skip.
    SWCNTRL moved = QueryEntry(entry);
    moved.hwnd = NULLHANDLE;
    WinChangeSwitchEntry(entry, &moved);
    for (Build build : {Build::SwitchListOrder, Build::ZOrder, Build::Plain}) {
        SCOPED_TRACE(Name(build));
        EXPECT_THAT(Windows(*Make(build)), ElementsAre(kept));
    }
}

// Golden CommPass windows have no switch entry. Frames: a program P with an entry, then (topmost last)
// a message window, an index window, a hidden message window and near misses of both class names.
class GcpTest : public TaskListBuildTest {
  protected:
    // Creation order matters: each new frame lies on top, so index is above message. The program
    // is raised last and comes first in the Z-order too, as the expected lists below assume.
    void SetUp() override {
        TaskListBuildTest::SetUp();
        FrameShape shape;
        program = Frame(shape);
        AddEntry(program, "P");
        message = Gcp("READMSG");
        // Longer, shorter and differently cased names: only an exact, case-sensitive match of the
        // class name makes a task.
        for (const char* nearMiss :
             {"READMSGX", "readmsg", "READMS", "GCP_ListboxX", "GCP_Listbo", "gcp_listbox"})
            Gcp(nearMiss);
        index = Gcp("GCP_Listbox");
        // Style 0 lacks WS_VISIBLE. The class names are right, so these two can be left out only
        // for being hidden.
        Gcp("READMSG", 0);
        Gcp("GCP_Listbox", 0);
        SetUpContext();
        WinSetWindowPos(program, HWND_TOP, 0, 0, 0, 0, SWP_ZORDER);
    }
    HWND Gcp(const char* clientClass, ULONG style = WS_VISIBLE) {
        FrameShape shape;
        shape.clientClass = clientClass;
        shape.style = style;
        // The class name doubles as the frame text, so a title tells which kind of window an entry
        // stands for.
        shape.text = clientClass;
        return Frame(shape);
    }
    HWND program = NULLHANDLE, message = NULLHANDLE, index = NULLHANDLE;
};

TEST_F(GcpTest, AdmittedKindsByFlagInEachOrder) {
    struct Case {
        BOOL fGcpMsg, fGcpIndex;
        Build build;
        std::vector<HWND> expected;
    };
    // Each flag admits one kind independently of the other. A near miss or a hidden window let in
    // by mistake would appear as an extra handle in the comparison.
    const Case cases[] = {{1, 1, Build::SwitchListOrder, {program, index, message}},
                          {1, 0, Build::SwitchListOrder, {program, message}},
                          {0, 1, Build::SwitchListOrder, {program, index}},
                          {0, 0, Build::SwitchListOrder, {program}},
                          {1, 1, Build::ZOrder, {program, index, message}},
                          {1, 0, Build::ZOrder, {program, message}},
                          {0, 1, Build::ZOrder, {program, index}},
                          {0, 0, Build::ZOrder, {program}},
                          {1, 1, Build::Plain, {program}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << Name(c.build) << " fGcpMsg " << c.fGcpMsg << " fGcpIndex " << c.fGcpIndex);
        TaskListPtr list = Make(c.build, c.fGcpMsg, c.fGcpIndex);
        EXPECT_THAT(Windows(*list), ElementsAreArray(c.expected));
        // Starts at 1 because entry 0 is the program, which has a switch entry; the windows after
        // it have none.
        for (ULONG i = 1; i < list->Count(); ++i) EXPECT_EQ(list->Entry(i).hswitch, NULLHANDLE);
    }
}

TEST_F(GcpTest, GcpWindowsFollowTheSwitchEntriesInSwitchListOrderButNotInZOrder) {
    // With message raised, the Z-order is message, program, index. The switch-list build still
    // puts the program first and adds the other two behind it in their Z-order.
    WinSetWindowPos(message, HWND_TOP, 0, 0, 0, 0, SWP_ZORDER);
    EXPECT_THAT(Windows(*Make(Build::SwitchListOrder)), ElementsAre(program, message, index));
    EXPECT_THAT(Windows(*Make(Build::ZOrder)), ElementsAre(message, program, index));
    TaskListPtr list = Make(Build::ZOrder);
    EXPECT_STREQ(list->Entry(0).pszTitle, "READMSG");
    EXPECT_EQ(list->Entry(0).hptrIcon, TaskListContext::Get().hptrDefault) << "a frame without an icon";
}

}  // namespace
}  // namespace taskstest
