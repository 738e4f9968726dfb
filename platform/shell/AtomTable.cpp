#include "shell/AtomTable.h"

#include <utility>

namespace platform::shell {

AtomTable& AtomTable::System() {
    static AtomTable instance;
    return instance;
}

ATOM AtomTable::Add(const std::string& name) {
    std::lock_guard lock(mutex_);
    if (const auto it = byName_.find(name); it != byName_.end()) {
        ++SlotOf(it->second)->uses;
        return it->second;
    }
    ATOM atom;
    if (!free_.empty()) {
        atom = free_.back();
        free_.pop_back();
    } else if (slots_.size() <= kLastAtom - kFirstAtom) {
        atom = kFirstAtom + static_cast<ATOM>(slots_.size());
        slots_.emplace_back();
    } else {
        return 0;
    }
    slots_[atom - kFirstAtom] = Slot{name, 1};
    byName_.emplace(name, atom);
    return atom;
}

ATOM AtomTable::Find(const std::string& name) const {
    std::lock_guard lock(mutex_);
    const auto it = byName_.find(name);
    return it == byName_.end() ? 0 : it->second;
}

std::optional<std::string> AtomTable::Name(ATOM atom) const {
    std::lock_guard lock(mutex_);
    const Slot* slot = SlotOf(atom);
    if (slot == nullptr) return std::nullopt;
    return slot->name;
}

bool AtomTable::Delete(ATOM atom) {
    std::lock_guard lock(mutex_);
    Slot* slot = SlotOf(atom);
    if (slot == nullptr) return false;
    if (--slot->uses == 0) {
        byName_.erase(slot->name);
        slot->name.clear();
        free_.push_back(atom);
    }
    return true;
}

// The slot of an atom in use, else null.
const AtomTable::Slot* AtomTable::SlotOf(ATOM atom) const {
    if (atom < kFirstAtom || atom - kFirstAtom >= slots_.size()) return nullptr;
    const Slot& slot = slots_[atom - kFirstAtom];
    return slot.uses > 0 ? &slot : nullptr;
}

AtomTable::Slot* AtomTable::SlotOf(ATOM atom) {
    return const_cast<Slot*>(std::as_const(*this).SlotOf(atom));
}

}  // namespace platform::shell
