// The watchers of what our top-level windows show. Each one is written to at most once between its looks,
// so a burst of paints costs one wake-up and the painting threads no more than an atomic exchange each.
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/win_screenwatch.h"

namespace platform::win {
namespace {

struct Watcher {
    explicit Watcher(int eventFd) : fd(eventFd) {}
    int fd;
    std::atomic<bool> pending{false};
};

struct Watchers {
    std::mutex mutex;
    std::vector<std::unique_ptr<Watcher>> list;
    std::atomic<bool> any{false};
};

Watchers& TheWatchers() {
    static Watchers watchers;
    return watchers;
}

void Signal(Watcher& watcher) {
    if (watcher.pending.exchange(true)) return;
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = write(watcher.fd, &one, sizeof one);
}

}  // namespace

void WatchScreen(int eventFd) {
    Watchers& watchers = TheWatchers();
    std::lock_guard lock(watchers.mutex);
    watchers.list.push_back(std::make_unique<Watcher>(eventFd));
    watchers.any = true;
}

void UnwatchScreen(int eventFd) {
    Watchers& watchers = TheWatchers();
    std::lock_guard lock(watchers.mutex);
    std::erase_if(watchers.list, [eventFd](const auto& watcher) { return watcher->fd == eventFd; });
    watchers.any = !watchers.list.empty();
}

void ScreenChangesSeen(int eventFd) {
    std::uint64_t count = 0;
    [[maybe_unused]] const ssize_t drained = read(eventFd, &count, sizeof count);
    Watchers& watchers = TheWatchers();
    std::lock_guard lock(watchers.mutex);
    for (const auto& watcher : watchers.list)
        if (watcher->fd == eventFd) watcher->pending = false;
}

void NoteScreenChange() {
    Watchers& watchers = TheWatchers();
    if (!watchers.any.load(std::memory_order_relaxed)) return;
    std::lock_guard lock(watchers.mutex);
    for (const auto& watcher : watchers.list) Signal(*watcher);
}

}  // namespace platform::win
