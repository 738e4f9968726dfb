// The profile helpers every settings owner of DRAVLEN uses: one binary value per key under the application
// "Dravlen_KVW" in the user profile.
#pragma once

#include "platform/types.h"

inline constexpr char kIniApplication[] = "Dravlen_KVW";

// The length in bytes of the key's value, or 0 when it cannot be asked (no such key).
ULONG IniQuerySize(PCSZ pszKey);

// Reads the key's value into `buffer`; TRUE only when the value fills all `length` bytes. A value of another
// length (a damaged profile) counts as unreadable, so the caller keeps its default rather than a half-read
// one.
BOOL IniRead(PCSZ pszKey, PVOID buffer, ULONG length);

// Writes `length` bytes as the key's value; null data deletes the key.
BOOL IniWrite(PCSZ pszKey, const void* data, ULONG length);
