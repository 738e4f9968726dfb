// Memory objects: committed allocations, freeing, and access to shared memory by address.
#include <gtest/gtest.h>
#include <sys/mman.h>

#include <cstring>

#include "platform/dos.h"

namespace {

// Allocates and frees memory objects and asks for access to a mapping the test made itself with
// mmap. A second free of the same address has to fail, which shows that the first one took effect.
TEST(DosMemory, CommittedMemoryIsZeroedReadableAndWritable) {
    PVOID block = nullptr;
    ASSERT_EQ(DosAllocMem(&block, 260, PAG_COMMIT | PAG_READ | PAG_WRITE), NO_ERROR);
    auto* bytes = static_cast<unsigned char*>(block);
    EXPECT_EQ(bytes[0], 0);
    // Byte 259 is the last of the 260 requested.
    EXPECT_EQ(bytes[259], 0);
    std::memset(bytes, 0xAB, 260);
    EXPECT_EQ(bytes[259], 0xAB);
    EXPECT_EQ(DosFreeMem(block), NO_ERROR);
    EXPECT_EQ(DosFreeMem(block), ERROR_INVALID_ADDRESS);
}

TEST(DosMemory, BadRequests) {
    PVOID block = nullptr;
    EXPECT_EQ(DosAllocMem(&block, 0, PAG_COMMIT | PAG_READ), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(DosAllocMem(&block, 16, PAG_COMMIT), ERROR_INVALID_PARAMETER) << "committed without access";
    EXPECT_EQ(DosAllocMem(nullptr, 16, PAG_COMMIT | PAG_READ), ERROR_INVALID_PARAMETER);
}

TEST(DosMemory, SharedMemoryAccessIsGivenForMappedMemoryOnly) {
    // Mapped without write access, so that the request for PAG_WRITE below has something to fail
    // on.
    void* shared = mmap(nullptr, 65536, PROT_READ, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(shared, MAP_FAILED);
    EXPECT_EQ(DosGetSharedMem(shared, PAG_READ), NO_ERROR);
    EXPECT_EQ(DosGetSharedMem(shared, PAG_READ | PAG_WRITE), ERROR_INVALID_ADDRESS) << "mapped read-only";
    // The mapping belongs to the test, which still unmaps it itself below.
    EXPECT_EQ(DosFreeMem(shared), NO_ERROR) << "gives the access up";
    EXPECT_EQ(DosFreeMem(shared), ERROR_INVALID_ADDRESS);
    munmap(shared, 65536);
    EXPECT_EQ(DosGetSharedMem(shared, PAG_READ), ERROR_INVALID_ADDRESS) << "no longer mapped";
}

}  // namespace
