#include "win/ThreadState.h"

#include "platform/dos.h"
#include "platform/dos_observers.h"
#include "win/Delivery.h"
#include "win/Lifecycle.h"
#include "win/MessageQueue.h"
#include "win/WindowManager.h"

namespace platform::win {
namespace {

// Ends the thread's queue (destroying its windows with every notification, releasing its senders) while
// the state is still reachable, then frees it.
struct ThreadStateHolder {
    std::unique_ptr<ThreadState> state;
    ~ThreadStateHolder() {
        if (state && state->queue) EndQueue(*state);
    }
};

thread_local ThreadStateHolder holder;

// The control program's record of the thread is made before the holder is first touched, so that it is
// destroyed after the holder, whose destructor still calls into the control program.
ThreadStateHolder& Holder() {
    thread_local const bool controlProgramFirst = (DosQueryThreadId(), true);
    (void)controlProgramFirst;
    return holder;
}

// Undoes the bookkeeping of one abandoned frame: the window's call depth, the send it was answering.
void Abandon(ThreadState& self, ThreadState::Frame& frame) {
    if (Window* w = frame.window; w != nullptr && --w->callDepth == 0 && w->destroyed) {
        auto& wm = WindowManager::Get();
        std::lock_guard lock(wm.lock);
        wm.table.Free(w);
    }
    if (frame.answering) {
        --self.inSend;
        Complete(frame.answering, nullptr);
    }
}

class ThreadEvents final : public dos::ThreadObserver {
  public:
    ThreadEvents() { dos::SetThreadObserver(this); }
    void ThreadEnding() override {
        ThreadState* self = ThreadState::CurrentIfAny();
        if (self != nullptr && self->queue) EndQueue(*self);
    }
    std::uintptr_t Mark() override {
        const ThreadState* self = ThreadState::CurrentIfAny();
        return self != nullptr ? self->frames.size() : 0;
    }
    void ResumingTo(std::uintptr_t mark) override {
        ThreadState* self = ThreadState::CurrentIfAny();
        while (self != nullptr && self->frames.size() > mark) {
            ThreadState::Frame frame = std::move(self->frames.back());
            self->frames.pop_back();
            Abandon(*self, frame);
        }
    }
};

ThreadEvents events;

}  // namespace

ThreadState::ThreadState() = default;
ThreadState::~ThreadState() = default;

ThreadState& ThreadState::Current() {
    ThreadStateHolder& h = Holder();
    if (!h.state) h.state = std::make_unique<ThreadState>();
    return *h.state;
}

ThreadState* ThreadState::CurrentIfAny() {
    return Holder().state.get();
}

}  // namespace platform::win
