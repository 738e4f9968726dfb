// The user profile: binary values kept by (application, key), shared by every process of the user.
//
// One profile exists, the user profile, reached through HINI_USERPROFILE (HINI_PROFILE names the same one).
// Every write is one transaction: a reader, in this process or another, sees a value whole, old or new.
// Where the file lives is the host's setting (PrfSetUserProfilePath); without one, the environment
// variable DRAVLEN_PROFILE names it, else it is $XDG_CONFIG_HOME/dravlen/user-profile.db
// (~/.config/dravlen/user-profile.db when XDG_CONFIG_HOME is not set).
//
// Failures return FALSE, leave the output arguments as they were and set the calling thread's error
// information (WinGetLastError): one of the codes below, or PMERR_INVALID_PARAMETERS for a missing name or
// buffer.
#pragma once

#include "platform/types.h"

inline constexpr HINI HINI_PROFILE = 0x00000000;      // all profiles searched: here, the user profile
inline constexpr HINI HINI_USERPROFILE = 0xFFFFFFFF;  // the user profile

inline constexpr ULONG PMERR_INVALID_INI_FILE_HANDLE = 0x1401;  // neither HINI_USERPROFILE nor HINI_PROFILE
inline constexpr ULONG PMERR_INI_KEY_NOT_FOUND = 0x1402;        // no such application or key
inline constexpr ULONG PMERR_INI_FILE_UNAVAILABLE = 0x1403;  // the file could not be opened, read or written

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
