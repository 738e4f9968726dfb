#include "dos/ThreadObservers.h"

#include <algorithm>
#include <atomic>
#include <utility>
#include <vector>

namespace platform::dos {
namespace {

std::atomic<ThreadObserver*> observer{nullptr};

using Marks = std::vector<std::pair<PEXCEPTIONREGISTRATIONRECORD, std::uintptr_t>>;
thread_local Marks marks;

Marks::iterator Find(PEXCEPTIONREGISTRATIONRECORD record) {
    return std::find_if(marks.begin(), marks.end(), [record](const auto& m) { return m.first == record; });
}

}  // namespace

void SetThreadObserver(ThreadObserver* o) {
    observer.store(o);
}

ThreadObserver* CurrentObserver() {
    return observer.load();
}

void NoteRegistered(PEXCEPTIONREGISTRATIONRECORD record) {
    ThreadObserver* o = observer.load();
    if (o == nullptr) return;
    marks.erase(Find(record), marks.end());  // a record registered again: the old registration is gone
    marks.emplace_back(record, o->Mark());
}

void NoteUnregistered(PEXCEPTIONREGISTRATIONRECORD record) {
    marks.erase(Find(record), marks.end());
}

void NoteResuming(PEXCEPTIONREGISTRATIONRECORD record) {
    const auto found = Find(record);
    if (found == marks.end()) return;
    const std::uintptr_t mark = found->second;
    marks.erase(found, marks.end());
    if (ThreadObserver* o = observer.load()) o->ResumingTo(mark);
}

}  // namespace platform::dos
