#include "dos/NamedEventSem.h"

#include <fcntl.h>
#include <linux/futex.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "dos/CurrentThread.h"
#include "dos/PrivateFolder.h"
#include "platform/dos_errors.h"

namespace platform::dos {
namespace {

constexpr std::size_t kStateSize = 4096;
// Real time between two looks at the platform clock (and at a request to end the thread) during a wait.
constexpr Clock::Millis kVirtualSlice = 1;
constexpr Clock::Millis kRealSlice = 50;

// The folder of the names' files, or "" when one on the way could be reached by another user (who could
// then plant a link to a file of ours under a semaphore's name).
std::string RuntimeFolder() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::string base;
    if (runtime && *runtime) {
        base = runtime;
    } else {
        base = (std::filesystem::temp_directory_path() / ("dravlen-" + std::to_string(getuid()))).string();
        if (!MakePrivateFolder(base)) return {};
    }
    base += "/dravlen-sem";
    return MakePrivateFolder(base) ? base : std::string{};
}

// The name's file is a file of ours that no other name shares.
bool OwnNameFile(const struct stat& file) {
    return S_ISREG(file.st_mode) && file.st_uid == geteuid() && file.st_nlink <= 1;
}

// Names are case-insensitive: the file is named after the upper-case name, with every character that is
// not a letter, digit, '.', '_' or '-' written as %XX.
std::string FileNameOf(const std::string& name) {
    std::string file;
    for (unsigned char c : name) {
        const unsigned char upper = static_cast<unsigned char>(std::toupper(c));
        if (std::isalnum(upper) || upper == '.' || upper == '_' || upper == '-') {
            file += static_cast<char>(upper);
        } else {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", upper);
            file += escaped;
        }
    }
    return file;
}

bool SetLock(int fd, short type) {
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    return fcntl(fd, F_OFD_SETLK, &lock) == 0;
}

// True when an open file description other than ours holds a lock on the file.
bool HeldElsewhere(int fd) {
    struct flock probe {};
    probe.l_type = F_WRLCK;
    probe.l_whence = SEEK_SET;
    return fcntl(fd, F_OFD_GETLK, &probe) == 0 && probe.l_type != F_UNLCK;
}

void FutexWait(std::atomic<std::uint32_t>* word, std::uint32_t expected, Clock::Millis ms) {
    timespec timeout{static_cast<time_t>(ms / 1000), static_cast<long>(ms % 1000) * 1000000L};
    syscall(SYS_futex, reinterpret_cast<std::uint32_t*>(word), FUTEX_WAIT, expected, &timeout, nullptr, 0);
}

void FutexWakeAll(std::atomic<std::uint32_t>* word) {
    syscall(SYS_futex, reinterpret_cast<std::uint32_t*>(word), FUTEX_WAKE, INT_MAX, nullptr, nullptr, 0);
}

}  // namespace

APIRET NamedEventSem::LockNameFile(const std::string& path, short type, int& fd) {
    for (;;) {
        fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0) return errno == ELOOP ? ERROR_ACCESS_DENIED : ERROR_INVALID_NAME;
        struct stat locked {};
        if (fstat(fd, &locked) != 0 || !OwnNameFile(locked)) {
            close(fd);
            return ERROR_ACCESS_DENIED;
        }
        if (!SetLock(fd, type)) {
            close(fd);
            return ERROR_SEM_BUSY;
        }
        // The last holder removes the file as it lets go; a lock on a removed file holds no name.
        struct stat named {};
        if (lstat(path.c_str(), &named) == 0 && locked.st_ino == named.st_ino &&
            locked.st_dev == named.st_dev)
            return NO_ERROR;
        close(fd);
    }
}

APIRET NamedEventSem::Map(int fd, const std::string& path, std::unique_ptr<NamedEventSem>& result) {
    void* state = mmap(nullptr, kStateSize, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (state == MAP_FAILED) {
        close(fd);
        return ERROR_NOT_ENOUGH_MEMORY;
    }
    static_assert(sizeof(std::atomic<std::uint32_t>) == 4 && std::atomic<std::uint32_t>::is_always_lock_free);
    result =
        std::make_unique<NamedEventSem>(Key{}, fd, path, static_cast<std::atomic<std::uint32_t>*>(state));
    return NO_ERROR;
}

APIRET NamedEventSem::Create(const std::string& name, bool posted, std::unique_ptr<NamedEventSem>& result) {
    const std::string folder = RuntimeFolder();
    if (folder.empty()) return ERROR_ACCESS_DENIED;
    const std::string path = folder + "/" + FileNameOf(name);
    int fd;
    if (APIRET rc = LockNameFile(path, F_WRLCK, fd)) return rc == ERROR_SEM_BUSY ? ERROR_DUPLICATE_NAME : rc;
    // Alone with the name: start from a clean state.
    if (ftruncate(fd, 0) != 0 || ftruncate(fd, kStateSize) != 0) {
        close(fd);
        return ERROR_NOT_ENOUGH_MEMORY;
    }
    if (APIRET rc = Map(fd, path, result)) return rc;
    result->count_->store(posted ? 1 : 0);
    SetLock(fd, F_RDLCK);  // atomic for open-file-description locks: the name is never free in between
    return NO_ERROR;
}

APIRET NamedEventSem::Open(const std::string& name, std::unique_ptr<NamedEventSem>& result) {
    const std::string folder = RuntimeFolder();
    if (folder.empty()) return ERROR_ACCESS_DENIED;
    const std::string path = folder + "/" + FileNameOf(name);
    int fd;
    // A creator holds the lock exclusively only while it initialises the count.
    APIRET rc = ERROR_SEM_BUSY;
    for (int attempt = 0; attempt < 1000 && rc == ERROR_SEM_BUSY; ++attempt) {
        if ((rc = LockNameFile(path, F_RDLCK, fd)) == ERROR_SEM_BUSY) usleep(100);
    }
    if (rc != NO_ERROR) return rc == ERROR_SEM_BUSY ? ERROR_SEM_NOT_FOUND : rc;
    if (!HeldElsewhere(fd)) {
        // Nobody holds the name: the file is ours alone to remove again.
        if (SetLock(fd, F_WRLCK)) unlink(path.c_str());
        close(fd);
        return ERROR_SEM_NOT_FOUND;
    }
    return Map(fd, path, result);
}

NamedEventSem::~NamedEventSem() {
    munmap(count_, kStateSize);
    // The last holder takes the name's file away with it; others only give their lock up.
    if (SetLock(fd_, F_WRLCK)) unlink(path_.c_str());
    close(fd_);
}

APIRET NamedEventSem::Post() {
    std::uint32_t count = count_->load();
    do {
        if (count >= kMaxPosts) return ERROR_TOO_MANY_POSTS;
    } while (!count_->compare_exchange_weak(count, count + 1));
    FutexWakeAll(count_);
    return count > 0 ? ERROR_ALREADY_POSTED : NO_ERROR;
}

ULONG NamedEventSem::Reset() {
    return count_->exchange(0);
}

ULONG NamedEventSem::Query() {
    return count_->load();
}

APIRET NamedEventSem::Wait(Clock::Millis deadline) {
    while (count_->load() == 0) {
        EndThreadIfKilled();
        const Clock::Millis now = Clock::Now();
        if (now >= deadline) return ERROR_TIMEOUT;
        const Clock::Millis slice = Clock::IsVirtual() ? kVirtualSlice : kRealSlice;
        FutexWait(count_, 0, deadline - now < slice ? deadline - now : slice);
    }
    return NO_ERROR;
}

}  // namespace platform::dos
