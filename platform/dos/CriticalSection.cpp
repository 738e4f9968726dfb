/*
 * Counts nested critical sections per thread and queues the event posts made inside them, so that
 * only the outermost Leave, or the thread's end, sends them on.
 */
#include "dos/CriticalSection.h"

#include "platform/dos_semaphore.h"

namespace platform::dos {
namespace {

struct ThreadSection {
    int depth = 0;
    std::vector<HEV> heldPosts;

    // The depth goes to 0 first, because DosPostEventSem asks HoldBackPost and would otherwise
    // queue the same posts again.
    void PostHeld() {
        depth = 0;
        std::vector<HEV> posts;
        posts.swap(heldPosts);
        for (HEV hev : posts) DosPostEventSem(hev);
    }
    // Threads not started by DosCreateThread end here.
    ~ThreadSection() { PostHeld(); }
};

thread_local ThreadSection section;

}  // namespace

void CriticalSection::Enter() {
    ++section.depth;
}

bool CriticalSection::Leave() {
    if (section.depth == 0) return false;
    if (--section.depth == 0) section.PostHeld();
    return true;
}

bool CriticalSection::HoldBackPost(HEV hev) {
    if (section.depth == 0) return false;
    section.heldPosts.push_back(hev);
    return true;
}

void CriticalSection::ReleaseAtThreadEnd() {
    section.PostHeld();
}

}  // namespace platform::dos
