// An event semaphore shared by every process that creates or opens its name.
//
// Each name is a small file in the user's runtime folder (a folder of the user's alone; a file reached
// through a link, or not the user's own, is refused). Its first page, mapped shared, holds the post
// count; waiters sleep on it with a futex, which works across processes. Holding the name is holding a
// lock on the file (an open-file-description lock): the creator takes it exclusively to claim the name and
// initialise the count, then turns it into a shared lock, as every opener holds one. The kernel drops the
// locks of a process that dies, so the name disappears with its last holder; a last holder that closes
// removes the file too.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "dos/EventSemaphore.h"

namespace platform::dos {

class NamedEventSem final : public EventSemaphore {
  public:
    // ERROR_DUPLICATE_NAME when some process holds the name.
    static APIRET Create(const std::string& name, bool posted, std::unique_ptr<NamedEventSem>& result);
    // ERROR_SEM_NOT_FOUND when no process holds the name.
    static APIRET Open(const std::string& name, std::unique_ptr<NamedEventSem>& result);

    // Only Create and Open can make the key.
    class Key {
        friend class NamedEventSem;
        Key() = default;
    };
    NamedEventSem(Key, int fd, std::string path, std::atomic<std::uint32_t>* count)
        : fd_(fd), path_(std::move(path)), count_(count) {}
    ~NamedEventSem() override;
    NamedEventSem(const NamedEventSem&) = delete;
    NamedEventSem& operator=(const NamedEventSem&) = delete;

    APIRET Post() override;
    ULONG Reset() override;
    ULONG Query() override;
    APIRET Wait(Clock::Millis deadline) override;

  private:
    // Opens the name's file at `path` and locks it (F_WRLCK or F_RDLCK); ERROR_SEM_BUSY when a lock of
    // another holder is in the way.
    static APIRET LockNameFile(const std::string& path, short type, int& fd);
    static APIRET Map(int fd, const std::string& path, std::unique_ptr<NamedEventSem>& result);

    int fd_;
    std::string path_;
    std::atomic<std::uint32_t>* count_;
};

}  // namespace platform::dos
