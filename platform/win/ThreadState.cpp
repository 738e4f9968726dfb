#include "win/ThreadState.h"

#include "win/Lifecycle.h"
#include "win/MessageQueue.h"

namespace platform::win {
namespace {

// Ends the thread's queue (its windows, its senders) while the state is still reachable, then frees it.
struct ThreadStateHolder {
    std::unique_ptr<ThreadState> state;
    ~ThreadStateHolder() {
        if (state && state->queue) EndQueue(*state, false);
    }
};

thread_local ThreadStateHolder holder;

}  // namespace

ThreadState::ThreadState() = default;
ThreadState::~ThreadState() = default;

ThreadState& ThreadState::Current() {
    if (!holder.state) holder.state = std::make_unique<ThreadState>();
    return *holder.state;
}

ThreadState* ThreadState::CurrentIfAny() {
    return holder.state.get();
}

}  // namespace platform::win
