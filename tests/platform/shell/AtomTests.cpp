// Atoms of the system atom table: added, found, named, reference counted, deleted; bad input.
#include <string>

#include "ShellTest.h"
#include "platform/win_atoms.h"

namespace shelltest {
namespace {

class AtomTest : public ShellTest {
  protected:
    std::string NameOf(ATOM atom, ULONG cch = 256) {
        std::string buffer(cch, '\xEE');
        const ULONG length = WinQueryAtomName(table, atom, buffer.data(), cch);
        lastLength = length;
        return buffer.c_str();
    }

    HATOMTBL table = WinQuerySystemAtomTable();
    ULONG lastLength = 0;
};

TEST_F(AtomTest, NameRoundTripsAndEachAddTakesAUse) {
    ASSERT_NE(table, NULLHANDLE);
    const ATOM atom = WinAddAtom(table, "file.txt");
    ASSERT_NE(atom, 0u);
    EXPECT_EQ(WinFindAtom(table, "file.txt"), atom);
    EXPECT_EQ(NameOf(atom), "file.txt");
    EXPECT_EQ(lastLength, 8u);
    EXPECT_EQ(WinAddAtom(table, "file.txt"), atom) << "same name, same atom";
    EXPECT_NE(WinAddAtom(table, "File.txt"), atom) << "names are compared exactly";

    EXPECT_EQ(WinDeleteAtom(table, atom), 0u);
    EXPECT_EQ(WinFindAtom(table, "file.txt"), atom) << "one use left";
    EXPECT_EQ(WinDeleteAtom(table, atom), 0u);
    EXPECT_EQ(WinFindAtom(table, "file.txt"), 0u);
    EXPECT_EQ(LastError(), PMERR_ATOM_NAME_NOT_FOUND);
    char buffer[16];
    EXPECT_EQ(WinQueryAtomName(table, atom, buffer, sizeof buffer), 0u) << "a deleted atom names nothing";
    WinDeleteAtom(table, WinFindAtom(table, "File.txt"));
}

TEST_F(AtomTest, QueryNameCopiesAtMostTheBufferLessOne) {
    const std::string longest(MAXATOMNAME, 'n');
    const ATOM atom = WinAddAtom(table, longest.c_str());
    ASSERT_NE(atom, 0u);
    EXPECT_EQ(NameOf(atom, 256), longest);
    EXPECT_EQ(NameOf(atom, 5), "nnnn");
    EXPECT_EQ(lastLength, MAXATOMNAME) << "the full length, whatever was copied";
    EXPECT_EQ(NameOf(atom, 1), "");
    WinDeleteAtom(table, atom);
}

TEST_F(AtomTest, BadInputFailsWithErrorInformation) {
    const std::string tooLong(MAXATOMNAME + 1, 'n');
    struct NameCase {
        HATOMTBL table;
        PCSZ name;
        ULONG error;
    };
    const NameCase names[] = {{0xBAD, "x", PMERR_INVALID_HATOMTBL},
                              {table, nullptr, PMERR_INVALID_STRING_PARM},
                              {table, "", PMERR_INVALID_STRING_PARM},
                              {table, tooLong.c_str(), PMERR_INVALID_STRING_PARM}};
    for (const auto& c : names) {
        SCOPED_TRACE(c.error);
        EXPECT_EQ(WinAddAtom(c.table, c.name), 0u);
        EXPECT_EQ(LastError(), c.error);
        EXPECT_EQ(WinFindAtom(c.table, c.name), 0u);
        EXPECT_EQ(LastError(), c.error);
    }
    char buffer[16];
    for (const ATOM unknown : {ATOM(0), ATOM(1), ATOM(0xC000 + 4000), ATOM(0x10000)}) {
        SCOPED_TRACE(unknown);
        EXPECT_EQ(WinQueryAtomName(table, unknown, buffer, sizeof buffer), 0u);
        EXPECT_EQ(LastError(), PMERR_INVALID_ATOM);
        EXPECT_EQ(WinDeleteAtom(table, unknown), unknown);
        EXPECT_EQ(LastError(), PMERR_INVALID_ATOM);
    }
    const ATOM atom = WinAddAtom(table, "x");
    EXPECT_EQ(WinQueryAtomName(table, atom, nullptr, 16), 0u);
    EXPECT_EQ(LastError(), PMERR_INVALID_PARAMETERS);
    EXPECT_EQ(WinQueryAtomName(0xBAD, atom, buffer, sizeof buffer), 0u);
    EXPECT_EQ(LastError(), PMERR_INVALID_HATOMTBL);
    EXPECT_EQ(WinDeleteAtom(0xBAD, atom), atom);
    WinDeleteAtom(table, atom);
}

}  // namespace
}  // namespace shelltest
