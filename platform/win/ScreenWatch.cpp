// The watchers of what our top-level windows show. Each one is written to at most once between its looks,
// so a burst of paints costs one wake-up; the windows noted meanwhile are kept for its next look.
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstddef>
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
    bool pending = false;
    ScreenChanges changes;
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

// Noted windows beyond this many are made unique, so that a watcher slow to look keeps one entry per window.
constexpr std::size_t kNotedBeforeUnique = 4096;

void MakeUnique(std::vector<HWND>& windows) {
    std::sort(windows.begin(), windows.end());
    windows.erase(std::unique(windows.begin(), windows.end()), windows.end());
}

// Called with the watchers' lock held. The last window noted is not noted twice: a burst of paints of one
// window keeps the list short.
void Note(Watcher& watcher, HWND hwnd, ScreenChange change) {
    std::vector<HWND>& windows = watcher.changes.windows;
    if (windows.empty() || windows.back() != hwnd) windows.push_back(hwnd);
    if (windows.size() > kNotedBeforeUnique) MakeUnique(windows);
    watcher.changes.restacked = watcher.changes.restacked || change == ScreenChange::Restacked;
    if (watcher.pending || change == ScreenChange::Unseen) return;
    watcher.pending = true;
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

ScreenChanges ScreenChangesSeen(int eventFd) {
    std::uint64_t count = 0;
    [[maybe_unused]] const ssize_t drained = read(eventFd, &count, sizeof count);
    ScreenChanges seen;
    {
        Watchers& watchers = TheWatchers();
        std::lock_guard lock(watchers.mutex);
        for (const auto& watcher : watchers.list) {
            if (watcher->fd != eventFd) continue;
            watcher->pending = false;
            std::swap(seen, watcher->changes);
        }
    }
    MakeUnique(seen.windows);
    return seen;
}

void NoteScreenChange(HWND hwnd, ScreenChange change) {
    Watchers& watchers = TheWatchers();
    if (!watchers.any.load(std::memory_order_relaxed)) return;
    std::lock_guard lock(watchers.mutex);
    for (const auto& watcher : watchers.list) Note(*watcher, hwnd, change);
}

}  // namespace platform::win
