// The icon cache against real switch entries, seamless frames and program-file icons.
#include <sys/mman.h>

#include <cstring>
#include <memory>
#include <string>

#include "TasksTest.h"
#include "TestIcons.h"
#include "platform/dos_memory.h"
#include "platform/gpi_pointers.h"
#include "tasks/IconCache.h"
#include "tasks/SeamlessIcon.h"

namespace taskstest {
namespace {

struct IconCacheDeleter {
    void operator()(IconCache* cache) const { delete cache; }
};
using IconCachePtr = std::unique_ptr<IconCache, IconCacheDeleter>;

// The query fails for a handle whose icon has been freed, so its result alone answers the
// question; the info is not used.
bool IconExists(HPOINTER hptr) {
    POINTERINFO info{};
    return WinQueryPointerInfo(hptr, &info);
}

// Tests put entries in the switch list first and then make a cache, whose constructor takes in
// what is already there. Later additions and removals are passed to the cache by hand, with no
// notices involved.
class IconCacheTest : public TasksTest {
  protected:
    // A seamless WIN-OS/2 frame whose client's window word 0 points at the program's file name.
    HSWITCH AddSeamless(const std::string& file, const char* clientClass = "SeamlessClass",
                        ULONG visibility = SWL_VISIBLE, ULONG progType = PROG_WINDOWEDVDM) {
        FrameShape shape;
        shape.clientClass = clientClass;
        const HWND frame = Frame(shape);
        // The client window keeps a bare pointer to these characters, so they must stay where they
        // are. A short string may hold its text inside the object itself, which would move when
        // the vector grows; a string allocated on its own does not.
        fileNames.push_back(std::make_unique<std::string>(file));
        WinSetWindowPtr(WinWindowFromID(frame, FID_CLIENT), QWL_USER, fileNames.back()->data());
        return AddEntry(frame, "Seamless", visibility, SWL_JUMPABLE, progType);
    }

    IconFolder icons;
    std::vector<std::unique_ptr<std::string>> fileNames;
};

TEST_F(IconCacheTest, HoldsTheFileIconOfVisibleSeamlessWindowsOnly) {
    const std::string program = icons.ProgramWithIcon("sol.exe");
    struct Case {
        const char* what;
        const char* clientClass;
        ULONG visibility;
        ULONG progType;
        bool held;
    };
    // Each case after the first differs from it in one property, so a wrong result points at one
    // condition. The two altered class names show that the whole name is compared, with case.
    const Case cases[] = {{"seamless", "SeamlessClass", SWL_VISIBLE, PROG_WINDOWEDVDM, true},
                          {"invisible entry", "SeamlessClass", SWL_INVISIBLE, PROG_WINDOWEDVDM, false},
                          {"PM program", "SeamlessClass", SWL_VISIBLE, PROG_PM, false},
                          {"longer class name", "SeamlessClassX", SWL_VISIBLE, PROG_WINDOWEDVDM, false},
                          {"other case", "seamlessClass", SWL_VISIBLE, PROG_WINDOWEDVDM, false},
                          {"windowed DOS program", "VioClient", SWL_VISIBLE, PROG_WINDOWEDVDM, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const HSWITCH hswitch = AddSeamless(program, c.clientClass, c.visibility, c.progType);
        IconCachePtr cache(new IconCache());
        EXPECT_EQ(cache->Count(), c.held ? 1 : 0);
        EXPECT_EQ(cache->Lookup(hswitch) != NULLHANDLE, c.held);
        if (c.held) {
            EXPECT_TRUE(IconExists(cache->Lookup(hswitch)));
        }
        // Without this the next round's cache would also find this round's entry, and a count of 1
        // could become 2.
        WinRemoveSwitchEntry(hswitch);
    }
}

TEST_F(IconCacheTest, FrameWithoutClientOrFileIconGetsNothing) {
    FrameShape noClient;
    const HSWITCH bare = AddEntry(Frame(noClient), "DOS", SWL_VISIBLE, SWL_JUMPABLE, PROG_WINDOWEDVDM);
    std::string withoutIcon = icons.ProgramWithIcon("x.exe");
    // Gives a path in the same folder for which no program was made here. The last match is
    // replaced, since the folder's own name could contain the same letters.
    withoutIcon.replace(withoutIcon.rfind("x.exe"), 5, "none.exe");
    const HSWITCH noIcon = AddSeamless(withoutIcon);
    IconCachePtr cache(new IconCache());
    EXPECT_EQ(cache->Count(), 0);
    // The constructor has passed over these entries; adding them directly must be refused in the
    // same way. The last handle belongs to no entry made here.
    cache->AddSwitchEntry(bare);
    cache->AddSwitchEntry(noIcon);
    cache->AddSwitchEntry(0xDEAD);
    EXPECT_EQ(cache->Count(), 0);
}

TEST_F(IconCacheTest, ItemsAreSortedByHandleWhateverTheOrderOfAddition) {
    const std::string program = icons.ProgramWithIcon("calc.exe");
    const HSWITCH h1 = AddSeamless(program), h2 = AddSeamless(program), h3 = AddSeamless(program);
    // The expected positions below follow from this order of the handles, so the test stops if the
    // system gives them out differently.
    ASSERT_LT(h1, h2);
    ASSERT_LT(h2, h3);
    IconCachePtr cache(new IconCache());
    // The constructor has already taken in all three, so the cache is emptied first; otherwise the
    // additions would not decide the order.
    for (HSWITCH h : {h3, h1, h2}) cache->RemoveSwitchEntry(h);
    ASSERT_EQ(cache->Count(), 0);
    for (HSWITCH h : {h3, h1, h2}) cache->AddSwitchEntry(h);
    ASSERT_EQ(cache->Count(), 3);
    EXPECT_EQ(cache->Item(0).hswitch, h1);
    EXPECT_EQ(cache->Item(1).hswitch, h2);
    EXPECT_EQ(cache->Item(2).hswitch, h3);
    cache->RemoveSwitchEntry(h2);
    // After the middle item goes, both neighbours must still be found, which shows that the gap
    // was closed correctly.
    EXPECT_EQ(cache->Lookup(h2), NULLHANDLE);
    EXPECT_NE(cache->Lookup(h1), NULLHANDLE);
    EXPECT_NE(cache->Lookup(h3), NULLHANDLE);
    // Two items are left, so 2 is the first index past the end. An index outside gives an item
    // with both handles null.
    for (LONG index : {-1, 2, 1000}) {
        EXPECT_EQ(cache->Item(index).hswitch, NULLHANDLE) << "outside the cache: " << index;
        EXPECT_EQ(cache->Item(index).hptr, NULLHANDLE) << "outside the cache: " << index;
    }
}

// The platform shares one icon per file among loads without a private copy and frees it with the last of
// them: a load of our own that outlives the cache's shows how many loads and frees the cache made.
TEST_F(IconCacheTest, LoadsOncePerEntryAndFreesExactlyOnceOnRemoval) {
    const std::string program = icons.ProgramWithIcon("term.exe");
    const HPOINTER ours = WinLoadFileIcon(program.c_str(), FALSE);
    ASSERT_NE(ours, NULLHANDLE);
    const HSWITCH hswitch = AddSeamless(program);
    IconCachePtr cache(new IconCache());
    // The constructor already holds this entry, so adding it again must leave no second load
    // behind. Our load and the cache's make 2; the first removal leaves 1 and the second must
    // change nothing, so the icon still exists until our own free brings it to 0.
    cache->AddSwitchEntry(hswitch);
    EXPECT_EQ(cache->Lookup(hswitch), ours);
    cache->RemoveSwitchEntry(hswitch);
    cache->RemoveSwitchEntry(hswitch);
    EXPECT_TRUE(IconExists(ours)) << "the cache freed more than it loaded";
    WinFreeFileIcon(ours);
    EXPECT_FALSE(IconExists(ours)) << "the cache loaded more than it freed";
}

TEST_F(IconCacheTest, DestructionFreesEachHeldIconExactlyOnce) {
    const std::string program = icons.ProgramWithIcon("edit.exe");
    const HPOINTER ours = WinLoadFileIcon(program.c_str(), FALSE);
    // Two entries for one file mean two loads by the cache beside ours. Destruction has to give
    // back both: one free too few keeps the icon alive after our own, one too many ends it before.
    AddSeamless(program);
    AddSeamless(program);
    IconCachePtr cache(new IconCache());
    EXPECT_EQ(cache->Count(), 2);
    cache.reset();
    EXPECT_TRUE(IconExists(ours));
    WinFreeFileIcon(ours);
    EXPECT_FALSE(IconExists(ours));
}

#if DRAVLEN_BUILD_2X
TEST_F(IconCacheTest, FarPointerOfA16BitWindowBecomesATiledFlatAddress) {
    // The upper half is a selector and the lower half an offset. The selector's low 3 bits are
    // dropped and the rest becomes the upper half of the flat address: 0x00AF >> 3 is 0x15, which
    // with offset 0x0010 gives 0x00150010.
    EXPECT_EQ(FlatFromFarPointer(0x00AF0010), 0x00150010u);
    EXPECT_EQ(SharedBaseOf(0x00150010), 0x00150000u);
    EXPECT_EQ(FlatFromFarPointer(0x0007FFFF), 0x0000FFFFu);
    EXPECT_EQ(FlatFromFarPointer(0xFFFF0000), 0x1FFF0000u);
}

// The file name lies in a shared memory object at 0x00150000, as a 16-bit program would have put it.
TEST_F(IconCacheTest, FarPointerLoadHoldsSharedAccessOnlyAroundTheLoad) {
    // The mapping covers one 64 KiB tile. MAP_FIXED_NOREPLACE refuses an occupied address instead
    // of replacing what is there, and the comparison below also catches a mapping placed
    // elsewhere.
    void* base = mmap(reinterpret_cast<void*>(0x00150000), 0x10000, PROT_READ | PROT_WRITE,
                      MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED_NOREPLACE, -1, 0);
    if (base != reinterpret_cast<void*>(0x00150000)) GTEST_SKIP() << "address 0x00150000 is not free here";
    const std::string program = icons.ProgramWithIcon("winfile.exe");
    // The offset matches the far pointer used below, which leads to 0x00150010.
    std::strcpy(static_cast<char*>(base) + 0x10, program.c_str());
    const HPOINTER hptr = LoadIconThroughFarPointer(0x00AF0010);
    EXPECT_NE(hptr, NULLHANDLE);
    // Freeing succeeds only while access is held, so the failure is the result wanted: the load
    // kept none.
    EXPECT_NE(DosFreeMem(base), NO_ERROR) << "the access was given up after the load";
    WinFreeFileIcon(hptr);
    munmap(base, 0x10000);
    // With the object gone the load must end with no icon and must not read the address.
    EXPECT_EQ(LoadIconThroughFarPointer(0x00AF0010), NULLHANDLE) << "no access, no icon";
}
#endif

}  // namespace
}  // namespace taskstest
