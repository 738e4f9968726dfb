// The calling thread's critical section: posts made inside it are held back until the thread leaves the
// outermost section or ends, so that waiters see the posts and the thread's end as one step.
#pragma once

#include <vector>

#include "platform/types.h"

namespace platform::dos {

class CriticalSection {
  public:
    static void Enter();
    // False when the thread is not in a section.
    static bool Leave();
    // True when the post was held back (the thread is inside a section).
    static bool HoldBackPost(HEV hev);
    // Performs the held-back posts; called as the very last step of a thread's end.
    static void ReleaseAtThreadEnd();
};

}  // namespace platform::dos
