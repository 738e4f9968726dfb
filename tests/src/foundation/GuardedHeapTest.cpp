// The guarded heap: block layout, damaged blocks, null frees, zero sizes, resizing and object allocation.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <ostream>
#include <string>

#include "ProgramExceptionCatcher.h"
#include "foundation/AllocationCountdown.h"
#include "foundation/BlockGuard.h"
#include "foundation/GuardedHeap.h"
#include "foundation/ProgramException.h"
#include "platform/dos_exception.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

namespace {

BYTE* Bytes(void* p) {
    return static_cast<BYTE*>(p);
}

void ExpectIntactBlockOf(void* p, ULONG size) {
    const BlockGuard* header = HeaderOf(p);
    EXPECT_EQ(header->tag, kBlockTag);
    EXPECT_EQ(std::memcmp(header, "MTAG", 4), 0);
    EXPECT_EQ(header->size, size);
    EXPECT_EQ(header->self, header);
    EXPECT_EQ(std::memcmp(Bytes(p) + size, header, kGuardBytes), 0) << "trailer copies the header";
    EXPECT_TRUE(IsBlockIntact(header));
}

TEST(GuardedHeap, BlockHasHeaderCallersBytesAndTrailer) {
    void* p = MemAlloc(5);
    ASSERT_NE(p, nullptr);
    ExpectIntactBlockOf(p, 5);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % alignof(std::max_align_t), 0u);
    std::memset(p, 0xAB, 5);
    EXPECT_EQ(ProgramExceptionRaisedBy([&] { MemFree(p); }), 0u);
}

TEST(GuardedHeap, ZeroSizesAreNotFailures) {
    void* p = reinterpret_cast<void*>(1);
    EXPECT_EQ(ProgramExceptionRaisedBy([&] { p = MemAlloc(0); }), 0u);
    EXPECT_EQ(p, nullptr);
    EXPECT_EQ(ProgramExceptionRaisedBy([&] { p = MemRealloc(nullptr, 0); }), 0u);
    EXPECT_EQ(p, nullptr);
    EXPECT_EQ(ProgramExceptionRaisedBy([&] { p = MemAllocZero(0, 16); }), 0u);
    EXPECT_EQ(p, nullptr);
}

TEST(GuardedHeap, ReallocOfNullAllocates) {
    void* p = MemRealloc(nullptr, 8);
    ASSERT_NE(p, nullptr);
    ExpectIntactBlockOf(p, 8);
    MemFree(p);
}

TEST(GuardedHeap, ReallocToZeroReleasesTheBlock) {
    void* p = MemAlloc(8);
    void* result = p;
    EXPECT_EQ(ProgramExceptionRaisedBy([&] { result = MemRealloc(p, 0); }), 0u);
    EXPECT_EQ(result, nullptr);  // the leak checker tells whether the block went back
}

TEST(GuardedHeap, ReallocKeepsContentsUpToTheSmallerSize) {
    auto* p = static_cast<char*>(MemAlloc(4));
    std::memcpy(p, "abcd", 4);
    p = static_cast<char*>(MemRealloc(p, 100000));
    ExpectIntactBlockOf(p, 100000);
    EXPECT_EQ(std::memcmp(p, "abcd", 4), 0);
    p = static_cast<char*>(MemRealloc(p, 2));
    ExpectIntactBlockOf(p, 2);
    EXPECT_EQ(std::memcmp(p, "ab", 2), 0);
    MemFree(p);
}

TEST(GuardedHeap, MovedBlockNamesItsNewHeaderAndItsOldPointerIsNoLongerABlock) {
    void* old = MemAlloc(5);
    void* p = old;
    for (ULONG size = 64; p == old && size < 0x1000000; size *= 4) p = MemRealloc(p, size);
    ASSERT_NE(p, old) << "the block never moved";
    ExpectIntactBlockOf(p, HeaderOf(p)->size);

    // The old place is freed memory; let the guard check read it as a stale pointer's user would.
#if defined(__SANITIZE_ADDRESS__)
    __asan_unpoison_memory_region(HeaderOf(old), kBlockOverhead + 5);
#endif
    EXPECT_EQ(ProgramExceptionRaisedBy([&] { MemFree(old); }), EXC_BLOCK_DAMAGED);
#if defined(__SANITIZE_ADDRESS__)
    __asan_poison_memory_region(HeaderOf(old), kBlockOverhead + 5);
#endif
    MemFree(p);
}

TEST(GuardedHeap, FreeingNullRaisesButReleasingNullObjectDoesNothing) {
    EXPECT_EQ(ProgramExceptionRaisedBy([] { MemFree(nullptr); }), EXC_FREE_NULL);
    EXPECT_EQ(ProgramExceptionRaisedBy([] { ObjectRelease(nullptr); }), 0u);
}

TEST(GuardedHeap, ForeignPointerIsDamaged) {
    alignas(16) BYTE foreign[64] = {};
    void* p = foreign + kGuardBytes;
    EXPECT_EQ(ProgramExceptionRaisedBy([&] { MemFree(p); }), EXC_BLOCK_DAMAGED);
    EXPECT_EQ(ProgramExceptionRaisedBy([&] { MemRealloc(p, 8); }), EXC_BLOCK_DAMAGED);
}

TEST(GuardedHeap, CopyOfABlockElsewhereIsDamaged) {
    void* p = MemAlloc(5);
    const std::size_t whole = kBlockOverhead + 5;
    auto* copy = static_cast<BYTE*>(std::malloc(whole));
    std::memcpy(copy, HeaderOf(p), whole);
    EXPECT_EQ(ProgramExceptionRaisedBy([&] { MemFree(copy + kGuardBytes); }), EXC_BLOCK_DAMAGED)
        << "its self field names the original";
    std::free(copy);
    MemFree(p);
}

// A damage done to a fresh 5-byte block.
struct DamageCase {
    const char* what;
    void (*damage)(BYTE* p);
    friend void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.what; }
};

class DamagedBlock : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamagedBlock, FreeAndReallocRaiseAndLeaveTheBlockAlone) {
    void* p = MemAlloc(5);
    GetParam().damage(Bytes(p));
    EXPECT_EQ(ProgramExceptionRaisedBy([&] { MemFree(p); }), EXC_BLOCK_DAMAGED);
    EXPECT_EQ(ProgramExceptionRaisedBy([&] { MemRealloc(p, 64); }), EXC_BLOCK_DAMAGED);

    WriteBlockGuard(HeaderOf(p), 5);  // repaired, it is a block again
    EXPECT_EQ(ProgramExceptionRaisedBy([&] { MemFree(p); }), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Damages, DamagedBlock,
    ::testing::Values(DamageCase{"sixth byte written", [](BYTE* p) { p[5] = 'x'; }},
                      DamageCase{"last trailer byte", [](BYTE* p) { p[5 + kGuardBytes - 1] ^= 0xFF; }},
                      DamageCase{"byte before the block", [](BYTE* p) { p[-1] ^= 0x01; }},
                      DamageCase{"tag", [](BYTE* p) { HeaderOf(p)->tag = 0x4741544E; }},
                      DamageCase{"size", [](BYTE* p) { HeaderOf(p)->size = 4; }},
                      DamageCase{"self", [](BYTE* p) { HeaderOf(p)->self = nullptr; }}),
    [](const auto& info) {
        std::string name = info.param.what;
        for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

TEST(GuardedHeap, AllocZeroClearsEveryByte) {
    auto* p = static_cast<BYTE*>(MemAllocZero(7, 9));
    ExpectIntactBlockOf(p, 63);
    for (int i = 0; i < 63; ++i) EXPECT_EQ(p[i], 0) << i;
    MemFree(p);
}

TEST(GuardedHeap, AllocZeroBeyond32BitsIsOutOfMemory) {
    EXPECT_EQ(ProgramExceptionRaisedBy([] { MemAllocZero(0x10000, 0x10000); }), EXC_OUT_OF_MEMORY);
}

TEST(GuardedHeap, StrDupCopiesTextAndTerminator) {
    char* copy = MemStrDup("Dravlen");
    ExpectIntactBlockOf(copy, 8);
    EXPECT_STREQ(copy, "Dravlen");
    MemFree(copy);

    char* empty = MemStrDup("");
    ExpectIntactBlockOf(empty, 1);
    EXPECT_EQ(empty[0], '\0');
    MemFree(empty);
}

// The countdown counts allocations and resizes alike and fails only the chosen one; the failed resize
// leaves the block as it was.
TEST(GuardedHeap, CountdownFailsTheChosenAllocationOnly) {
    StartAllocationCountdown(3);
    void* first = MemAlloc(4);
    void* second = MemRealloc(first, 8);
    void* failed = second;
    EXPECT_EQ(ProgramExceptionRaisedBy([&] { failed = MemRealloc(second, 64); }), EXC_OUT_OF_MEMORY);
    EXPECT_EQ(failed, second);
    ExpectIntactBlockOf(second, 8);
    void* fourth = MemAlloc(4);
    EXPECT_EQ(AllocationsCounted(), 4u);
    StartAllocationCountdown(0);
    EXPECT_EQ(AllocationsCounted(), 0u);
    MemFree(fourth);
    MemFree(second);
}

// A handler that lets the thread go on: the heap then returns null and touches nothing it does not own.
ULONG GoOn(PEXCEPTIONREPORTRECORD, PEXCEPTIONREGISTRATIONRECORD, PCONTEXTRECORD, PVOID) {
    return XCPT_CONTINUE_EXECUTION;
}

TEST(GuardedHeap, WhenAHandlerGoesOnTheCallsReturnNull) {
    EXCEPTIONREGISTRATIONRECORD record{nullptr, GoOn};
    DosSetExceptionHandler(&record);
    EXPECT_EQ(MemAllocZero(0x10000, 0x10000), nullptr);
    alignas(16) BYTE foreign[64] = {};
    EXPECT_EQ(MemRealloc(foreign + kGuardBytes, 8), nullptr);
    MemFree(foreign + kGuardBytes);
    MemFree(nullptr);
    DosUnsetExceptionHandler(&record);
}

}  // namespace
