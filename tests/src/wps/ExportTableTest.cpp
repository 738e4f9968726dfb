// DRAVLEN's export table: the six class entries by ordinal, and the initialisation entry.
#include <gtest/gtest.h>

#include <iterator>
#include <utility>

#include "platform/dos_module.h"
#include "wps/DravlenClass.h"
#include "wps/ProcessWords.h"

extern "C" const EXPORTENTRY* DosExportTable();

namespace {

TEST(DravlenExports, TheSixEntriesByOrdinal) {
    // The class data entries are objects, not functions; they are cast to PFN because the table
    // keeps every address in that one type.
    const std::pair<ULONG, PFN> expected[] = {
        {1, PFN(&DravlenNewClass)},
        {2, reinterpret_cast<PFN>(&DravlenCClassData)},
        {3, reinterpret_cast<PFN>(&DravlenClassData)},
        {4, PFN(&M_DravlenNewClass)},
        {5, reinterpret_cast<PFN>(&M_DravlenClassData)},
        {6, reinterpret_cast<PFN>(&M_DravlenCClassData)},
    };
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(DosExportTable()[i].name);
        EXPECT_EQ(DosExportTable()[i].ordinal, expected[i].first);
        EXPECT_EQ(DosExportTable()[i].entry, expected[i].second);
    }
    // An entry with ordinal 0 ends the table, so this also fails if a seventh export is added
    // without a test.
    EXPECT_EQ(DosExportTable()[std::size(expected)].ordinal, 0u);
}

TEST(DravlenExports, InitialisationKeepsTheModuleHandle) {
    EXPECT_EQ(DosModuleInitTerm(7, DLL_INIT), 1u);
    EXPECT_EQ(hmodDravlen, 7u);
    EXPECT_EQ(DosModuleInitTerm(7, DLL_TERM), 1u);
    // The handle is a global that outlives the test, so it is put back for whatever runs next in
    // this program.
    hmodDravlen = NULLHANDLE;
}

}  // namespace
