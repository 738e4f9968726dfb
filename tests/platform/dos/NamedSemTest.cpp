// Named semaphores between two real processes: the name is system-wide, posts cross, and the name goes
// when the process holding it dies.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "platform/dos.h"

namespace {

// The holder process: creates `name`, then reports each post it sees.
class SemHolder {
  public:
    // Starts the holder program with its standard output connected to a pipe and keeps the read
    // end. If no pipe can be made, pid_ stays 0 and there is nothing to kill.
    explicit SemHolder(const std::string& name) {
        int fds[2];
        if (pipe(fds) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        const char* argv[] = {DOS_SEM_HOLDER, name.c_str(), nullptr};
        posix_spawn(&pid_, DOS_SEM_HOLDER, &actions, nullptr, const_cast<char**>(argv), environ);
        posix_spawn_file_actions_destroy(&actions);
        // Without this close the pipe would keep a writer after the holder's death, and NextLine
        // could not see the end of the output.
        close(fds[1]);
        output_ = fds[0];
    }
    ~SemHolder() {
        Kill();
        close(output_);
    }
    // The next line the holder writes, or "" after two seconds.
    std::string NextLine() {
        std::string line;
        char c;
        // The time limit applies to each byte. End of output also ends the line, so a dead holder
        // gives "" without the full wait.
        pollfd wait{output_, POLLIN, 0};
        while (poll(&wait, 1, 2000) == 1 && read(output_, &c, 1) == 1 && c != '\n') line += c;
        return line;
    }
    void Kill() {
        // Makes a second call harmless, as when the destructor follows an explicit Kill; kill with
        // pid 0 would signal the test's own process group.
        if (pid_ <= 0) return;
        kill(pid_, SIGKILL);
        // Returns only once the process has ended, so the caller can check the name right
        // afterwards.
        waitpid(pid_, nullptr, 0);
        pid_ = 0;
    }

  private:
    pid_t pid_ = 0;
    int output_ = -1;
};

std::string UniqueName(const char* what) {
    // The process id keeps test runs going on at the same time from using the same system-wide
    // name.
    return std::string("\\SEM32\\DosTest") + what + std::to_string(getpid());
}

TEST(DosNamedSem, SharedWithAnotherProcessAndReleasedWhenItDies) {
    const std::string name = UniqueName("Holder");
    SemHolder holder(name);
    // Waiting for this line makes sure the name exists before the create below tries to take it.
    ASSERT_EQ(holder.NextLine(), "created");

    HEV hev = NULLHANDLE;
    EXPECT_EQ(DosCreateEventSem(name.c_str(), &hev, DC_SEM_SHARED, FALSE), ERROR_DUPLICATE_NAME);

    std::string lowerCase = name;
    for (char& c : lowerCase) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    ASSERT_EQ(DosOpenEventSem(lowerCase.c_str(), &hev), NO_ERROR) << "names are case-insensitive";
    EXPECT_EQ(DosPostEventSem(hev), NO_ERROR);
    EXPECT_EQ(holder.NextLine(), "posted") << "the post did not reach the other process";

    // Our open is a hold too: closing it leaves the name to the holder.
    EXPECT_EQ(DosCloseEventSem(hev), NO_ERROR);
    EXPECT_EQ(DosCreateEventSem(name.c_str(), &hev, DC_SEM_SHARED, FALSE), ERROR_DUPLICATE_NAME);

    // The holder had the last hold on the name, so its death alone frees it for the create below.
    holder.Kill();
    ASSERT_EQ(DosCreateEventSem(name.c_str(), &hev, DC_SEM_SHARED, FALSE), NO_ERROR);
    ULONG count = 99;
    DosQueryEventSem(hev, &count);
    EXPECT_EQ(count, 0u) << "a new name starts reset";
    EXPECT_EQ(DosCloseEventSem(hev), NO_ERROR);
}

TEST(DosNamedSem, PostFromAnotherProcessWakesAWaiter) {
    const std::string name = UniqueName("Waiter");
    HEV hev = NULLHANDLE;
    ASSERT_EQ(DosCreateEventSem(name.c_str(), &hev, DC_SEM_SHARED, FALSE), NO_ERROR);
    const pid_t child = fork();
    if (child == 0) {
        HEV opened = NULLHANDLE;
        // _exit ends the child without running the exit handlers or flushing the output buffers it
        // copied from the test program.
        _exit(DosOpenEventSem(name.c_str(), &opened) == NO_ERROR && DosPostEventSem(opened) == NO_ERROR ? 0
                                                                                                        : 1);
    }
    // The limit of five seconds turns a child that never posts into a failure instead of a hang.
    EXPECT_EQ(DosWaitEventSem(hev, 5000), NO_ERROR);
    int status = -1;
    waitpid(child, &status, 0);
    // Status 0 means a normal exit with code 0: the child both opened and posted the semaphore.
    EXPECT_EQ(status, 0);
    DosCloseEventSem(hev);
}

TEST(DosNamedSem, NameGoesWithItsLastCloseInTheProcess) {
    const std::string name = UniqueName("Close");
    HEV hev = NULLHANDLE;
    HEV opened = NULLHANDLE;
    // Created already posted, so that the wait after the first close succeeds at once.
    ASSERT_EQ(DosCreateEventSem(name.c_str(), &hev, 0, TRUE), NO_ERROR);
    ASSERT_EQ(DosOpenEventSem(name.c_str(), &opened), NO_ERROR);
    EXPECT_EQ(opened, hev) << "one handle per name in a process";
    EXPECT_EQ(DosCloseEventSem(hev), NO_ERROR);
    EXPECT_EQ(DosWaitEventSem(hev, SEM_IMMEDIATE_RETURN), NO_ERROR) << "still open once";
    EXPECT_EQ(DosCloseEventSem(hev), NO_ERROR);
    EXPECT_EQ(DosOpenEventSem(name.c_str(), &opened), ERROR_SEM_NOT_FOUND);
    // Succeeds only because the name is free again; a name still held gives ERROR_DUPLICATE_NAME.
    ASSERT_EQ(DosCreateEventSem(name.c_str(), &hev, 0, FALSE), NO_ERROR);
    DosCloseEventSem(hev);
}

}  // namespace
