// An atom table: reference-counted names, each named by an atom from kFirstAtom up. The atom of a name whose
// last use is given up becomes free for another name. Thread-safe.
#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/win_atoms.h"

namespace platform::shell {

class AtomTable {
  public:
    static constexpr ATOM kFirstAtom = 0xC000;
    static constexpr ATOM kLastAtom = 0xFFFF;

    static AtomTable& System();

    // The name's atom with one more use; 0 when the table is full.
    ATOM Add(const std::string& name);
    ATOM Find(const std::string& name) const;
    std::optional<std::string> Name(ATOM atom) const;
    // Gives up one use; false when the atom names nothing.
    bool Delete(ATOM atom);

  private:
    struct Slot {
        std::string name;
        ULONG uses = 0;
    };
    const Slot* SlotOf(ATOM atom) const;
    Slot* SlotOf(ATOM atom);

    mutable std::mutex mutex_;
    std::vector<Slot> slots_;  // slot i holds atom kFirstAtom + i
    std::vector<ATOM> free_;
    std::unordered_map<std::string, ATOM> byName_;
};

}  // namespace platform::shell
