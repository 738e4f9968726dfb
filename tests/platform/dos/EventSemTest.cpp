// Private event semaphores: posting, counting, resetting, waiting, handles.
#include <gtest/gtest.h>

#include "platform/dos.h"

namespace {

// Runs the event semaphore calls from a single thread, where no other thread could end a blocked
// wait. Waits therefore either return at once or use a semaphore that is already posted. Queries
// and resets read back the post count, and the return codes show whether a semaphore was already
// in the requested state or its handle is still open.
TEST(DosEventSem, PostsAreCountedUntilReset) {
    HEV hev = NULLHANDLE;
    ASSERT_EQ(DosCreateEventSem(nullptr, &hev, 0, FALSE), NO_ERROR);
    ULONG count = 99;
    EXPECT_EQ(DosQueryEventSem(hev, &count), NO_ERROR);
    EXPECT_EQ(count, 0u);
    EXPECT_EQ(DosWaitEventSem(hev, SEM_IMMEDIATE_RETURN), ERROR_TIMEOUT);

    EXPECT_EQ(DosPostEventSem(hev), NO_ERROR);
    // A repeated post reports an error but is still counted, so the reset below returns 3.
    EXPECT_EQ(DosPostEventSem(hev), ERROR_ALREADY_POSTED);
    EXPECT_EQ(DosPostEventSem(hev), ERROR_ALREADY_POSTED);
    EXPECT_EQ(DosWaitEventSem(hev, SEM_IMMEDIATE_RETURN), NO_ERROR);
    // This would hang the test if the wait before it had used up the post.
    EXPECT_EQ(DosWaitEventSem(hev, SEM_INDEFINITE_WAIT), NO_ERROR) << "a wait does not consume the post";

    EXPECT_EQ(DosResetEventSem(hev, &count), NO_ERROR);
    EXPECT_EQ(count, 3u);
    // The second reset fails but still writes the count, now 0.
    EXPECT_EQ(DosResetEventSem(hev, &count), ERROR_ALREADY_RESET);
    EXPECT_EQ(count, 0u);
    EXPECT_EQ(DosCloseEventSem(hev), NO_ERROR);
}

TEST(DosEventSem, CreatedPosted) {
    HEV hev = NULLHANDLE;
    ASSERT_EQ(DosCreateEventSem(nullptr, &hev, DC_SEM_SHARED, TRUE), NO_ERROR);
    ULONG count = 0;
    DosQueryEventSem(hev, &count);
    EXPECT_EQ(count, 1u);
    DosCloseEventSem(hev);
}

TEST(DosEventSem, HandleLivesUntilItsLastClose) {
    HEV hev = NULLHANDLE;
    ASSERT_EQ(DosCreateEventSem(nullptr, &hev, 0, FALSE), NO_ERROR);
    // With no name given, the open takes the handle passed in and adds a second hold, so two
    // closes are needed.
    HEV again = hev;
    EXPECT_EQ(DosOpenEventSem(nullptr, &again), NO_ERROR);
    EXPECT_EQ(DosCloseEventSem(hev), NO_ERROR);
    EXPECT_EQ(DosPostEventSem(hev), NO_ERROR);
    EXPECT_EQ(DosCloseEventSem(hev), NO_ERROR);
    EXPECT_EQ(DosPostEventSem(hev), ERROR_INVALID_HANDLE);
    EXPECT_EQ(DosCloseEventSem(hev), ERROR_INVALID_HANDLE);
}

TEST(DosEventSem, BadArguments) {
    HEV hev = NULLHANDLE;
    ULONG count = 0;
    EXPECT_EQ(DosCreateEventSem(nullptr, nullptr, 0, FALSE), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(DosCreateEventSem("NoPrefix", &hev, 0, FALSE), ERROR_INVALID_NAME);
    // The prefix alone, with no name after it, is refused too.
    EXPECT_EQ(DosCreateEventSem("\\SEM32\\", &hev, 0, FALSE), ERROR_INVALID_NAME);
    EXPECT_EQ(DosOpenEventSem("\\SEM32\\DosTestNeverCreated", &hev), ERROR_SEM_NOT_FOUND);
    EXPECT_EQ(DosWaitEventSem(12345, 0), ERROR_INVALID_HANDLE);
    EXPECT_EQ(DosResetEventSem(12345, &count), ERROR_INVALID_HANDLE);
    EXPECT_EQ(DosQueryEventSem(12345, &count), ERROR_INVALID_HANDLE);
}

}  // namespace
