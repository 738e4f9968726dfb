// The ignore list against the real switch list and profile.
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "TasksTest.h"
#include "foundation/AllocationCountdown.h"
#include "platform/prf.h"
#include "tasks/IgnoreList.h"
#include "tasks/Ini.h"

namespace taskstest {
namespace {

struct IgnoreListDeleter {
    void operator()(IgnoreList* list) const { delete list; }
};
using IgnoreListPtr = std::unique_ptr<IgnoreList, IgnoreListDeleter>;

// The list's lifetime is part of what is tested: its constructor reads the profile and applies the
// titles to existing entries, and its destructor writes titles and flags back and restores the
// entries. Tests therefore store values before making a list and end it with a scope when they
// want to see what was written.
class IgnoreListTest : public TasksTest {
  protected:
    // The titles are separated by zeros inside the value, so it is written by its size and not as
    // a C string.
    void StoreTitles(const std::string& value) {
        WriteProfile("IgnoreList", value.data(), ULONG(value.size()));
    }
    void StoreFlags(BOOL fInvisible, BOOL fNotJumpable) {
        WriteProfile("fIgnoreInvisible", &fInvisible, sizeof fInvisible);
        WriteProfile("fIgnoreNotJumpable", &fNotJumpable, sizeof fNotJumpable);
    }
    std::string StoredTitles() {
        ULONG size = IniQuerySize("IgnoreList");
        std::string value(size, '\0');
        // A missing key has size 0 and gives an empty string without a read, which would fail.
        if (size) {
            EXPECT_TRUE(IniRead("IgnoreList", value.data(), size));
        }
        return value;
    }
    BOOL StoredFlag(const char* key) {
        // Neither 0 nor 1, so a value that was not read cannot pass for a flag.
        BOOL flag = 99;
        EXPECT_TRUE(IniRead(key, &flag, sizeof flag));
        return flag;
    }
    void ExpectState(HSWITCH hswitch, ULONG visibility, ULONG jump) {
        // Asks the system's switch list and not the ignore list, so it shows what other programs
        // would see.
        const SWCNTRL entry = QueryEntry(hswitch);
        EXPECT_EQ(entry.uchVisibility, visibility) << entry.szSwtitle;
        EXPECT_EQ(entry.fbJump, jump) << entry.szSwtitle;
    }
    // Holds only while both flags are on; with one of them off, ExpectState names the mixed state.
    void ExpectIgnoredState(HSWITCH hswitch) { ExpectState(hswitch, SWL_INVISIBLE, SWL_NOTJUMPABLE); }
    void ExpectRestoredState(HSWITCH hswitch) { ExpectState(hswitch, SWL_VISIBLE, SWL_JUMPABLE); }
};

TEST_F(IgnoreListTest, EmptyProfileGivesNoTitlesBothFlagsAndDeletesTheKeyAtTheEnd) {
    StoreTitles("Old");
    // Writing null data deletes the key, so the list meets a missing key and not an empty value.
    PrfWriteProfileData(HINI_USERPROFILE, kIniApplication, "IgnoreList", nullptr, 0);
    {
        IgnoreListPtr list(new IgnoreList());
        EXPECT_EQ(list->TitleCount(), 0);
        EXPECT_TRUE(list->IgnoresInvisible());
        EXPECT_TRUE(list->IgnoresNotJumpable());
        // Put back while the list is alive. Otherwise the key would be missing anyway, and the
        // last check could not show that the destructor deletes it.
        StoreTitles("Stale");
    }
    EXPECT_EQ(StoredFlag("fIgnoreInvisible"), 1u);
    EXPECT_EQ(StoredFlag("fIgnoreNotJumpable"), 1u);
    EXPECT_EQ(IniQuerySize("IgnoreList"), 0u) << "no titles: the key is deleted";
}

TEST_F(IgnoreListTest, ListedTitleIsIgnoredAtConstructionExactly) {
    // The length takes in the zero after each title: 7 + 5 = 12.
    StoreTitles(std::string("Editor\0Mail\0", 12));
    const HSWITCH mail = AddProgram("Mail");
    const HSWITCH lower = AddProgram("mail");
    const HSWITCH longer = AddProgram("Mail 2");
    IgnoreListPtr list(new IgnoreList());
    ASSERT_EQ(list->TitleCount(), 2);
    EXPECT_STREQ(list->Title(0), "Editor");
    EXPECT_STREQ(list->Title(1), "Mail");
    EXPECT_TRUE(list->Contains(mail));
    EXPECT_FALSE(list->Contains(lower));
    EXPECT_FALSE(list->Contains(longer));
    ExpectIgnoredState(mail);
    ExpectRestoredState(lower);
    ExpectRestoredState(longer);
}

TEST_F(IgnoreListTest, TitleOutsideTheListIsAnEmptyText) {
    StoreTitles(std::string("Editor\0Mail\0", 12));
    IgnoreListPtr list(new IgnoreList());
    ASSERT_EQ(list->TitleCount(), 2);
    for (LONG index : {-1, 2, 1000}) EXPECT_STREQ(list->Title(index), "") << index;
}

TEST_F(IgnoreListTest, ProfileRoundTripKeepsTitlesSortedAndRestoresEntriesAtTheEnd) {
    const HSWITCH zeta = AddProgram("Zeta");
    const HSWITCH alpha = AddProgram("Alpha");
    StoreTitles(std::string("Mail\0", 5));
    // With only the first flag on, ignoring hides an entry but leaves it jumpable, and the mixed
    // pair shows whether each flag is written under its own key.
    StoreFlags(1, 0);
    {
        IgnoreListPtr list(new IgnoreList());
        list->IgnoreSwitchEntry(zeta);
        list->IgnoreSwitchEntry(alpha);
        EXPECT_EQ(list->TitleCount(), 3);
        ExpectState(zeta, SWL_INVISIBLE, SWL_JUMPABLE);
    }
    // Sorted, although "Zeta" was added before "Alpha": 6 + 5 + 5 = 16 bytes with the zeros.
    EXPECT_EQ(StoredTitles(), std::string("Alpha\0Mail\0Zeta\0", 16));
    EXPECT_EQ(StoredFlag("fIgnoreInvisible"), 1u);
    EXPECT_EQ(StoredFlag("fIgnoreNotJumpable"), 0u);
    // The titles stay in the profile, but the entries themselves are put back when the list ends.
    ExpectRestoredState(zeta);
    ExpectRestoredState(alpha);

    IgnoreListPtr again(new IgnoreList());
    EXPECT_TRUE(again->Contains(zeta));
    EXPECT_TRUE(again->Contains(alpha));
    EXPECT_FALSE(again->IgnoresNotJumpable());
}

TEST_F(IgnoreListTest, StoredValueOutOfOrderOrRepeatedStillSearchesAndLastTitleNeedsNoZero) {
    // The 22 bytes are 5 + 7 + 5 + 5 and end with the last letter of "Notes", without its zero.
    // The repeated "Mail" is kept once, which leaves 3 titles in sorted order.
    StoreTitles(std::string("Mail\0Editor\0Mail\0Notes", 22));
    const HSWITCH notes = AddProgram("Notes");
    const HSWITCH editor = AddProgram("Editor");
    IgnoreListPtr list(new IgnoreList());
    ASSERT_EQ(list->TitleCount(), 3);
    EXPECT_STREQ(list->Title(0), "Editor");
    EXPECT_STREQ(list->Title(1), "Mail");
    EXPECT_STREQ(list->Title(2), "Notes");
    EXPECT_TRUE(list->Contains(notes));
    EXPECT_TRUE(list->Contains(editor));
}

// Titles inserted one by one at their sorted place cost a resize each, and a move of the array: a long
// unsorted value made the build quadratic. Read in one pass, each title costs its copy and nothing more.
TEST_F(IgnoreListTest, LongUnsortedValueIsReadWithOneAllocationPerTitle) {
    constexpr int kTitles = 2000;
    std::string value;
    for (int i = kTitles; i > 0; --i) value += "Program " + std::to_string(i % (kTitles / 2)) + '\0';
    StoreTitles(value);
    const HSWITCH program = AddProgram("Program 7");
    StartAllocationCountdown(0);
    IgnoreListPtr list(new IgnoreList());
    EXPECT_LE(AllocationsCounted(), ULONG(kTitles + 16));
    ASSERT_EQ(list->TitleCount(), kTitles / 2) << "each title twice in the value, once in the list";
    for (LONG i = 1; i < list->TitleCount(); ++i)
        ASSERT_LT(std::strcmp(list->Title(i - 1), list->Title(i)), 0);
    EXPECT_TRUE(list->Contains(program));
}

TEST_F(IgnoreListTest, FlagsDecideTheIgnoredStateAndBothOffWriteNothing) {
    struct Case {
        BOOL fInvisible, fNotJumpable;
        ULONG visibility, jump;
    };
    // The entry starts visible and not jumpable, so that "untouched" is told apart from "restored".
    const Case cases[] = {{1, 1, SWL_INVISIBLE, SWL_NOTJUMPABLE},
                          {1, 0, SWL_INVISIBLE, SWL_JUMPABLE},
                          {0, 1, SWL_VISIBLE, SWL_NOTJUMPABLE},
                          {0, 0, SWL_VISIBLE, SWL_NOTJUMPABLE}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "flags " << c.fInvisible << c.fNotJumpable);
        // Written in every round before the list is made, as the list of the previous round stored
        // its own flags when it ended.
        StoreFlags(c.fInvisible, c.fNotJumpable);
        FrameShape shape;
        const HSWITCH hswitch = AddEntry(Frame(shape), "Program", SWL_VISIBLE, SWL_NOTJUMPABLE);
        IgnoreListPtr list(new IgnoreList());
        list->IgnoreSwitchEntry(hswitch);
        ExpectState(hswitch, c.visibility, c.jump);
        list->RemoveTitle("Program");
        // Restoring sets visible and jumpable and does not bring back the state the entry had
        // before, so only the round with both flags off keeps its starting value.
        const bool untouched = !c.fInvisible && !c.fNotJumpable;
        ExpectState(hswitch, SWL_VISIBLE, untouched ? SWL_NOTJUMPABLE : SWL_JUMPABLE);
        WinRemoveSwitchEntry(hswitch);
    }
}

TEST_F(IgnoreListTest, RemoveTitleRestoresEveryEntryOfThatTitle) {
    const HSWITCH first = AddProgram("Console");
    const HSWITCH second = AddProgram("Console");
    const HSWITCH other = AddProgram("Other");
    IgnoreListPtr list(new IgnoreList());
    list->IgnoreSwitchEntry(first);
    list->IgnoreSwitchEntry(other);
    // The title became listed through the first entry; the notice finds the second one by that
    // title.
    EXPECT_TRUE(list->OnSwitchEntryAdded(second)) << "a second program with a listed title";
    ExpectIgnoredState(second);
    list->RemoveTitle("Console");
    EXPECT_FALSE(list->Contains(first));
    EXPECT_FALSE(list->Contains(second));
    ExpectRestoredState(first);
    ExpectRestoredState(second);
    EXPECT_TRUE(list->Contains(other));
    ExpectIgnoredState(other);
    ASSERT_EQ(list->TitleCount(), 1);
    EXPECT_STREQ(list->Title(0), "Other");
    // Removing a title that is no longer listed changes nothing.
    list->RemoveTitle("Console");
    EXPECT_EQ(list->TitleCount(), 1);
}

TEST_F(IgnoreListTest, SetFlagsBothOffRestoresTheSystemListOnceAndTheBarStillIgnores) {
    const HSWITCH handles[] = {AddProgram("A"), AddProgram("B"), AddProgram("C")};
    IgnoreListPtr list(new IgnoreList());
    for (HSWITCH h : handles) list->IgnoreSwitchEntry(h);
    list->SetFlags(0, 0);
    for (HSWITCH h : handles) {
        ExpectRestoredState(h);
        // Turning both flags off restores the system's entries but keeps them in the list, so the
        // last call can ignore them again without their being named.
        EXPECT_TRUE(list->Contains(h));
    }
    SWCNTRL changedByOthers = QueryEntry(handles[0]);
    // A mark set from outside: if the same flags were applied a second time, the entry would
    // become visible again and the mark would be lost.
    changedByOthers.uchVisibility = SWL_INVISIBLE;
    WinChangeSwitchEntry(handles[0], &changedByOthers);
    list->SetFlags(0, 0);
    SCOPED_TRACE("the same flags again change nothing");
    ExpectState(handles[0], SWL_INVISIBLE, SWL_JUMPABLE);
    list->SetFlags(1, 1);
    for (HSWITCH h : handles) ExpectIgnoredState(h);
}

TEST_F(IgnoreListTest, UnqueryableHandleIsLeftAlone) {
    IgnoreListPtr list(new IgnoreList());
    const HSWITCH gone = AddProgram("Gone");
    WinRemoveSwitchEntry(gone);
    // A handle that cannot be queried yields no title, so nothing may be added to either the
    // titles or the handles.
    list->IgnoreSwitchEntry(gone);
    EXPECT_EQ(list->TitleCount(), 0);
    EXPECT_FALSE(list->Contains(gone));
    // The notice answers TRUE although the handle is not taken in, so that answer does not imply
    // Contains.
    EXPECT_TRUE(list->OnSwitchEntryAdded(gone)) << "cannot be queried";
    EXPECT_FALSE(list->Contains(gone));
}

TEST_F(IgnoreListTest, AddedAndRemovedNotices) {
    StoreTitles(std::string("Mail\0", 5));
    IgnoreListPtr list(new IgnoreList());
    // Both programs start after the list was made, so it learns of them only through the notices
    // below.
    const HSWITCH mail = AddProgram("Mail");
    const HSWITCH notes = AddProgram("Notes");
    EXPECT_FALSE(list->OnSwitchEntryAdded(notes));
    EXPECT_TRUE(list->OnSwitchEntryAdded(mail));
    ExpectIgnoredState(mail);

    SWCNTRL renamed = QueryEntry(mail);
    std::strcpy(renamed.szSwtitle, "Renamed");
    WinChangeSwitchEntry(mail, &renamed);
    // An ignored entry is recognised by its handle before its title is considered, so the new
    // title does not release it.
    EXPECT_TRUE(list->OnSwitchEntryAdded(mail)) << "a change notice for an ignored entry is not looked at";
    EXPECT_TRUE(list->Contains(mail));

    list->OnSwitchEntryRemoved(notes);
    EXPECT_FALSE(list->Contains(notes));
    list->OnSwitchEntryRemoved(mail);
    EXPECT_FALSE(list->Contains(mail));
    EXPECT_EQ(list->TitleCount(), 1) << "the title stays listed";
    // Restoring goes by the handles still held. This one was dropped by the removal notice, so its
    // entry keeps the ignored state.
    list->RemoveTitle("Mail");
    SCOPED_TRACE("a handle no longer ignored is not restored");
    ExpectIgnoredState(mail);
}

TEST_F(IgnoreListTest, ContainsFindsEveryHandleAmongMany) {
    IgnoreListPtr list(new IgnoreList());
    std::vector<HSWITCH> handles;
    for (int i = 0; i < 40; ++i) {
        char title[8];
        // The remainder gives the titles P0 to P6, so 40 handles share 7 titles and each title
        // covers several of them.
        std::snprintf(title, sizeof title, "P%d", i % 7);
        handles.push_back(AddProgram(title));
    }
    // The test happens before the decrement, so the body sees 39 down to 0 and the unsigned index
    // ends correctly. Handles thus arrive in the reverse of the order in which they were made.
    for (size_t i = handles.size(); i-- > 0;) list->IgnoreSwitchEntry(handles[i]);
    for (HSWITCH h : handles) EXPECT_TRUE(list->Contains(h));
    EXPECT_EQ(list->TitleCount(), 7);
    // Takes out every second handle, so each one left had a removed neighbour, and the search must
    // still tell the two apart.
    for (size_t i = 0; i < handles.size(); i += 2) list->OnSwitchEntryRemoved(handles[i]);
    for (size_t i = 0; i < handles.size(); ++i) EXPECT_EQ(list->Contains(handles[i]), i % 2 == 1);
}

}  // namespace
}  // namespace taskstest
