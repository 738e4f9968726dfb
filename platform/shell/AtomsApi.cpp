// The atom calls. There is one table, the system atom table.
#include <algorithm>
#include <cstring>

#include "platform/win.h"
#include "platform/win_atoms.h"
#include "shell/AtomTable.h"
#include "shell/ShellErrors.h"

using namespace platform::shell;

namespace {

constexpr HATOMTBL kSystemAtomTable = 1;

// The system table, or null (with the error set) for any other handle.
AtomTable* TableOf(HATOMTBL hAtomTbl) {
    if (hAtomTbl == kSystemAtomTable) return &AtomTable::System();
    return Fail<AtomTable*>(PMERR_INVALID_HATOMTBL, nullptr);
}

bool ValidName(PCSZ psz) {
    return psz != nullptr && *psz != '\0' && std::strlen(psz) <= MAXATOMNAME;
}

}  // namespace

HATOMTBL WinQuerySystemAtomTable() {
    return kSystemAtomTable;
}

ATOM WinAddAtom(HATOMTBL hAtomTbl, PCSZ pszAtomName) {
    AtomTable* table = TableOf(hAtomTbl);
    if (table == nullptr) return 0;
    if (!ValidName(pszAtomName)) return Fail<ATOM>(PMERR_INVALID_STRING_PARM, 0);
    const ATOM atom = table->Add(pszAtomName);
    return atom != 0 ? atom : Fail<ATOM>(PMERR_ATOM_TABLE_FULL, 0);
}

ATOM WinFindAtom(HATOMTBL hAtomTbl, PCSZ pszAtomName) {
    AtomTable* table = TableOf(hAtomTbl);
    if (table == nullptr) return 0;
    if (!ValidName(pszAtomName)) return Fail<ATOM>(PMERR_INVALID_STRING_PARM, 0);
    const ATOM atom = table->Find(pszAtomName);
    return atom != 0 ? atom : Fail<ATOM>(PMERR_ATOM_NAME_NOT_FOUND, 0);
}

ULONG WinQueryAtomName(HATOMTBL hAtomTbl, ATOM atom, PSZ pchBuffer, ULONG cchBufferMax) {
    AtomTable* table = TableOf(hAtomTbl);
    if (table == nullptr) return 0;
    if (pchBuffer == nullptr || cchBufferMax == 0) return Fail<ULONG>(PMERR_INVALID_PARAMETERS, 0);
    const auto name = table->Name(atom);
    if (!name) return Fail<ULONG>(PMERR_INVALID_ATOM, 0);
    const size_t copied = std::min<size_t>(name->size(), cchBufferMax - 1);
    std::memcpy(pchBuffer, name->data(), copied);
    pchBuffer[copied] = '\0';
    return static_cast<ULONG>(name->size());
}

ATOM WinDeleteAtom(HATOMTBL hAtomTbl, ATOM atom) {
    AtomTable* table = TableOf(hAtomTbl);
    if (table == nullptr) return atom;
    return table->Delete(atom) ? 0 : Fail<ATOM>(PMERR_INVALID_ATOM, atom);
}
