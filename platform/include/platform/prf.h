// The user profile: binary values kept by (application, key), shared by every process of the user.
//
// One profile exists, the user profile, reached through HINI_USERPROFILE (HINI_PROFILE names the same one).
// Every write is one transaction: a reader, in this process or another, sees a value whole, old or new.
// Where the file lives is the host's setting (PrfSetUserProfilePath); without one, the environment
// variable DRAVLEN_PROFILE names it, else it is $XDG_CONFIG_HOME/dravlen/user-profile.db
// (~/.config/dravlen/user-profile.db when XDG_CONFIG_HOME is not set).
//
// Failures return FALSE and leave the output arguments as they were.
#pragma once

#include "platform/types.h"

inline constexpr HINI HINI_PROFILE = 0x00000000;      // all profiles searched: here, the user profile
inline constexpr HINI HINI_USERPROFILE = 0xFFFFFFFF;  // the user profile

extern "C" {

// Size in bytes of the value of `pszKey` under `pszApp`. FALSE when the key does not exist.
BOOL PrfQueryProfileSize(HINI hini, PCSZ pszApp, PCSZ pszKey, PULONG pulReqLen);

// Reads at most *pulBufferMax bytes of the value into pBuffer and stores the number of bytes read in
// *pulBufferMax. A buffer shorter than the value gets the value's first bytes. FALSE when the key does not
// exist.
BOOL PrfQueryProfileData(HINI hini, PCSZ pszApp, PCSZ pszKey, PVOID pBuffer, PULONG pulBufferMax);

// Stores ulDataLen bytes from pData as the value of `pszKey` under `pszApp`. A null pData deletes the key; a
// null pszKey deletes the whole application with all its keys.
BOOL PrfWriteProfileData(HINI hini, PCSZ pszApp, PCSZ pszKey, const void* pData, ULONG ulDataLen);

// Host setting: the file of the user profile from now on. A profile already open is closed and the next
// call opens the new file. A null path goes back to the environment or the default location.
void PrfSetUserProfilePath(PCSZ pszPath);

}  // extern "C"
