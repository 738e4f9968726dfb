// The switch list: snapshots and their 100-byte records, buffers too small for every record, query and
// change, entries that vanish, handles that are never reused, the window index and bad input.
#include <algorithm>
#include <string>

#include "ShellTest.h"

namespace shelltest {
namespace {

using SwitchListTest = ShellTest;

TEST_F(SwitchListTest, EmptyListCountsZero) {
    // A null buffer of size 0 asks only for the number of entries and stores nothing; later tests
    // use the same call to count what is left.
    EXPECT_EQ(WinQuerySwitchList(hab, nullptr, 0), 0u);
}

TEST_F(SwitchListTest, SnapshotHoldsEveryEntryInTheOrderAdded) {
    const HWND frame = CreateRecorder(HWND_DESKTOP, 1, 0, 0, 100, 100);
    const SWCNTRL added[] = {
        Entry(frame, "Editor"),
        Entry(NULLHANDLE, "Command window", SWL_INVISIBLE, SWL_NOTJUMPABLE, PROG_WINDOWABLEVIO),
        Entry(NULLHANDLE, "Seamless", SWL_VISIBLE, SWL_JUMPABLE, PROG_WINDOWEDVDM),
    };
    std::vector<HSWITCH> handles;
    for (const auto& e : added) handles.push_back(WinAddSwitchEntry(&e));

    ASSERT_EQ(WinQuerySwitchList(hab, nullptr, 0), 3u);
    // Room for a 4-byte count and three 100-byte records, 304 bytes in all. The 0xEE fill keeps
    // bytes the call did not write from passing for zeros.
    std::vector<BYTE> buffer(4 + 3 * 100, 0xEE);
    ASSERT_EQ(WinQuerySwitchList(hab, reinterpret_cast<PSWBLOCK>(buffer.data()), ULONG(buffer.size())), 3u);
    ULONG count;
    std::memcpy(&count, buffer.data(), 4);
    EXPECT_EQ(count, 3u);
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        SWENTRY record;
        // Record i starts at 4 + 100 * i, so at 4, 104 and 204. Copying raw bytes instead of
        // indexing the block's array checks the layout itself, and it relies on SWENTRY being 100
        // bytes long.
        std::memcpy(&record, buffer.data() + 4 + 100 * i, 100);
        EXPECT_EQ(record.hswitch, handles[i]);
        EXPECT_TRUE(SameEntry(record.swctl, added[i])) << record.swctl.szSwtitle;
    }
}

TEST_F(SwitchListTest, BufferTooSmallHoldsTheRecordsThatFit) {
    for (int i = 0; i < 3; ++i) {
        const SWCNTRL e = Entry(NULLHANDLE, ("Program " + std::to_string(i)).c_str());
        WinAddSwitchEntry(&e);
    }
    struct Case {
        ULONG size;
        ULONG records;
    };
    // The sizes lie on both sides of each record boundary. The expected number is (size - 4) / 100
    // rounded down, but no more than the three entries there are: 103 leaves 99 bytes and gives 0,
    // 204 gives 2, and 1000 would have room for 9 but gives 3.
    const Case cases[] = {{4, 0}, {103, 0}, {104, 1}, {203, 1}, {204, 2}, {304, 3}, {1000, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        std::vector<BYTE> buffer(c.size + 100,
                                 0xEE);  // room past the size given, to see nothing is written there
        // With a buffer, the result counts the records stored, not the entries in the list: size
        // 104 returns 1 although three exist. Only the call without a buffer tells the full
        // number.
        EXPECT_EQ(WinQuerySwitchList(hab, reinterpret_cast<PSWBLOCK>(buffer.data()), c.size), c.records);
        EXPECT_EQ(reinterpret_cast<PSWBLOCK>(buffer.data())->cswentry, c.records);
        // The first byte after the last whole record. For size 203 that is byte 104, so the 99
        // spare bytes inside the given size must stay 0xEE just like the 100 beyond it: no part of
        // a record is written.
        const auto written = buffer.begin() + 4 + 100 * c.records;
        EXPECT_TRUE(std::all_of(written, buffer.end(), [](BYTE b) { return b == 0xEE; }));
    }
    SWBLOCK tiny;
    // Three bytes cannot hold even the count, and that is an error. Size 4 above is not one: it
    // yields a valid block with a count of 0.
    EXPECT_EQ(WinQuerySwitchList(hab, &tiny, 3), 0u);
    EXPECT_EQ(LastError(), PMERR_BUFFER_TOO_SMALL);
}

// What the ignore list does: query, change visibility and jump, query again.
TEST_F(SwitchListTest, ChangeReplacesTheEntryAndQueryReturnsIt) {
    SWCNTRL e = Entry(NULLHANDLE, "Editor");
    // Arbitrary values, different in each field. The icon and program handles name nothing this
    // test created, and they are still expected back as given.
    e.hwndIcon = 77, e.hprog = 5, e.idProcess = 1234, e.idSession = 9;
    const HSWITCH h = WinAddSwitchEntry(&e);
    SWCNTRL queried;
    ASSERT_EQ(WinQuerySwitchEntry(h, &queried), 0u);
    EXPECT_TRUE(SameEntry(queried, e));
    // The change starts from the queried copy because WinChangeSwitchEntry replaces the whole
    // entry: a field not filled in here would overwrite the stored one.
    queried.uchVisibility = SWL_INVISIBLE;
    queried.fbJump = SWL_NOTJUMPABLE;
    ASSERT_EQ(WinChangeSwitchEntry(h, &queried), 0u);
    SWCNTRL again;
    ASSERT_EQ(WinQuerySwitchEntry(h, &again), 0u);
    EXPECT_TRUE(SameEntry(again, queried));
    EXPECT_EQ(again.hwndIcon, 77u);
    EXPECT_EQ(again.idProcess, 1234u);
}

TEST_F(SwitchListTest, TitleIsAlwaysTerminatedWithinItsField) {
    SWCNTRL e = Entry(NULLHANDLE, "");
    // Fills the whole field and leaves no terminator. The last byte has to give way to one, so 63
    // of the 64 characters come back.
    std::memset(e.szSwtitle, 'x', sizeof e.szSwtitle);
    const HSWITCH h = WinAddSwitchEntry(&e);
    SWCNTRL queried;
    ASSERT_EQ(WinQuerySwitchEntry(h, &queried), 0u);
    EXPECT_EQ(std::string(queried.szSwtitle), std::string(63, 'x'));
}

// A title that fills the field is cut between UTF-8 characters; Latin-1 bytes are cut where they are.
TEST_F(SwitchListTest, ALongTitleIsCutBetweenCharacters) {
    const std::string x62(62, 'x'), x61(61, 'x');
    const struct {
        const char* name;
        std::string title;  // longer than the field: cut at its 63rd byte first
        std::string kept;
    } cases[] = {
        {"a two-byte character across the end", x62 + "\xC3\xA9", x62},
        {"a three-byte character across the end", x61 + "\xE2\x9C\x93", x61},
        {"a four-byte character across the end", x61 + "\xF0\x9F\x98\x80", x61},
        {"a character ending at the end", x61 + "\xC3\xA9y", x61 + "\xC3\xA9"},
        {"Latin-1 bytes", std::string(62, '\xE9') + "\xE9\xE9", std::string(63, '\xE9')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SWCNTRL e = Entry(NULLHANDLE, "");
        std::memcpy(e.szSwtitle, c.title.data(), std::min(c.title.size(), sizeof e.szSwtitle));
        SWCNTRL queried;
        ASSERT_EQ(WinQuerySwitchEntry(WinAddSwitchEntry(&e), &queried), 0u);
        EXPECT_EQ(std::string(queried.szSwtitle), c.kept);
    }
}

TEST_F(SwitchListTest, VanishedEntryFailsEveryCall) {
    const HWND frame = CreateRecorder(HWND_DESKTOP, 1, 0, 0, 100, 100);
    const SWCNTRL removedEntry = Entry(NULLHANDLE, "Removed"), destroyedEntry = Entry(frame, "Destroyed");
    const HSWITCH removed = WinAddSwitchEntry(&removedEntry);
    const HSWITCH destroyed = WinAddSwitchEntry(&destroyedEntry);
    ASSERT_EQ(WinRemoveSwitchEntry(removed), 0u);
    // The second way for an entry to vanish: nobody removes it, but its window is destroyed.
    ASSERT_TRUE(WinDestroyWindow(frame));
    EXPECT_EQ(WinQuerySwitchList(hab, nullptr, 0), 0u) << "the destroyed frame's entry went with it";

    // The last two values were never given out. They must fail exactly as the handles that were
    // once valid do.
    for (const HSWITCH h : {removed, destroyed, HSWITCH(0), HSWITCH(0xBAD)}) {
        SCOPED_TRACE(h);
        SWCNTRL e = Entry(NULLHANDLE, "x");
        EXPECT_EQ(WinQuerySwitchEntry(h, &e), PMERR_INVALID_SWITCH_HANDLE);
        // The error is reported twice, as the return value and as the thread's last error.
        EXPECT_EQ(LastError(), PMERR_INVALID_SWITCH_HANDLE);
        EXPECT_EQ(WinChangeSwitchEntry(h, &e), PMERR_INVALID_SWITCH_HANDLE);
        EXPECT_EQ(WinRemoveSwitchEntry(h), PMERR_INVALID_SWITCH_HANDLE);
        EXPECT_EQ(WinSwitchToProgram(h), PMERR_INVALID_SWITCH_HANDLE);
    }
    EXPECT_EQ(WinQuerySwitchHandle(frame, 0), 0u);
}

TEST_F(SwitchListTest, HandlesAreNeverReused) {
    const SWCNTRL e = Entry(NULLHANDLE, "Program");
    std::vector<HSWITCH> seen;
    for (int i = 0; i < 20; ++i) {
        const HSWITCH h = WinAddSwitchEntry(&e);
        ASSERT_NE(h, 0u);
        EXPECT_EQ(std::count(seen.begin(), seen.end(), h), 0) << "handle " << h << " given twice";
        seen.push_back(h);
        // Removing the entries of even i leaves a mix of freed and live handles. Handing out the
        // most recently freed handle again would already show at i = 1, which follows the removal
        // of the first entry.
        if (i % 2 == 0) WinRemoveSwitchEntry(h);
    }
}

TEST_F(SwitchListTest, SwitchHandleOfAWindowFollowsItsEntry) {
    const HWND a = CreateRecorder(HWND_DESKTOP, 1, 0, 0, 100, 100);
    const HWND b = CreateRecorder(HWND_DESKTOP, 2, 0, 0, 100, 100);
    const HWND child = CreateRecorder(a, 3, 0, 0, 10, 10);
    SWCNTRL e = Entry(a, "A");
    const HSWITCH h = WinAddSwitchEntry(&e);
    struct Case {
        HWND hwnd;
        HSWITCH expected;
    };
    // The child's parent has an entry, yet the child yields 0: the lookup matches the window
    // itself and does not climb to its parent.
    for (const Case& c : {Case{a, h}, Case{b, 0}, Case{child, 0}, Case{NULLHANDLE, 0}}) {
        SCOPED_TRACE(c.hwnd);
        EXPECT_EQ(WinQuerySwitchHandle(c.hwnd, 0), c.expected);
    }
    // The same handle now names another window, so the lookup has to forget a as well as learn b.
    e.hwnd = b;
    ASSERT_EQ(WinChangeSwitchEntry(h, &e), 0u);
    EXPECT_EQ(WinQuerySwitchHandle(a, 0), 0u) << "the entry moved to b";
    EXPECT_EQ(WinQuerySwitchHandle(b, 0), h);
}

TEST_F(SwitchListTest, SecondEntryOfAWindowTakesOverWhenTheFirstGoes) {
    const HWND frame = CreateRecorder(HWND_DESKTOP, 1, 0, 0, 100, 100);
    const SWCNTRL e = Entry(frame, "Twice");
    // Two entries may name one window. The lookup answers with the one added first, and the other
    // must still be found once that is removed.
    const HSWITCH first = WinAddSwitchEntry(&e), second = WinAddSwitchEntry(&e);
    EXPECT_EQ(WinQuerySwitchHandle(frame, 0), first);
    WinRemoveSwitchEntry(first);
    EXPECT_EQ(WinQuerySwitchHandle(frame, 0), second);
    // The first entry is gone already, so a count of 0 shows that the remaining one went with the
    // window.
    WinDestroyWindow(frame);
    EXPECT_EQ(WinQuerySwitchList(hab, nullptr, 0), 0u);
}

TEST_F(SwitchListTest, BadInputFailsWithErrorInformation) {
    const SWCNTRL stale = Entry(0xDEAD0001, "No such window");
    // Adding returns a handle, so failure shows as 0 and the reason is found only in the last
    // error. The change, query and switch calls below return the error code itself.
    EXPECT_EQ(WinAddSwitchEntry(nullptr), 0u);
    EXPECT_EQ(LastError(), PMERR_INVALID_PARAMETERS);
    EXPECT_EQ(WinAddSwitchEntry(&stale), 0u);
    EXPECT_EQ(LastError(), PMERR_INVALID_HWND);

    const SWCNTRL good = Entry(NULLHANDLE, "Good");
    const HSWITCH h = WinAddSwitchEntry(&good);
    EXPECT_EQ(WinChangeSwitchEntry(h, nullptr), PMERR_INVALID_PARAMETERS);
    EXPECT_EQ(WinChangeSwitchEntry(h, &stale), PMERR_INVALID_HWND);
    EXPECT_EQ(WinQuerySwitchEntry(h, nullptr), PMERR_INVALID_PARAMETERS);
    // The handle is valid here, so the error is about the window. An unknown handle gives
    // PMERR_INVALID_SWITCH_HANDLE instead.
    EXPECT_EQ(WinSwitchToProgram(h), PMERR_INVALID_HWND) << "an entry without a window";
    SWCNTRL queried;
    ASSERT_EQ(WinQuerySwitchEntry(h, &queried), 0u);
    EXPECT_TRUE(SameEntry(queried, good)) << "failed changes left the entry alone";
}

}  // namespace
}  // namespace shelltest
