// Atoms: names kept in an atom table and named by a small number. The system atom table is shared by every
// window of the process. An atom is reference counted: each WinAddAtom of a name takes a use of its atom,
// each WinDeleteAtom gives one up, and the atom and its number are freed with the last use.
#pragma once

#include "platform/types.h"

// Atom names are 1 to MAXATOMNAME characters.
inline constexpr ULONG MAXATOMNAME = 255;

// Error codes (low half of the ERRORID) besides PMERR_INVALID_ATOM, PMERR_ATOM_NAME_NOT_FOUND and
// PMERR_INVALID_STRING_PARM.
inline constexpr ULONG PMERR_INVALID_HATOMTBL = 0x1302;
inline constexpr ULONG PMERR_ATOM_TABLE_FULL = 0x1303;

extern "C" {

HATOMTBL WinQuerySystemAtomTable();
// The atom of the name, added with its first use or given one more use; 0 on failure.
ATOM WinAddAtom(HATOMTBL hAtomTbl, PCSZ pszAtomName);
// The atom of the name, 0 when the table has no such name. Takes no use.
ATOM WinFindAtom(HATOMTBL hAtomTbl, PCSZ pszAtomName);
// The length of the atom's name (0 if the atom names nothing); copies at most cchBufferMax - 1 characters
// and a zero byte.
ULONG WinQueryAtomName(HATOMTBL hAtomTbl, ATOM atom, PSZ pchBuffer, ULONG cchBufferMax);
// Gives up one use of the atom. Returns 0 on success, the atom itself on failure.
ATOM WinDeleteAtom(HATOMTBL hAtomTbl, ATOM atom);

}  // extern "C"
