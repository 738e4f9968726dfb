// System information and sleeping.
#pragma once

#include "platform/types.h"

// DosQuerySysInfo indexes.
inline constexpr ULONG QSV_VERSION_MAJOR = 11;
inline constexpr ULONG QSV_VERSION_MINOR = 12;

// Fills pBuf with one ULONG for each index from iStart to iLast.
APIRET DosQuerySysInfo(ULONG iStart, ULONG iLast, PVOID pBuf, ULONG cbBuf);

// Sleeps `msec` platform-clock milliseconds; 0 gives up the rest of the time slice.
APIRET DosSleep(ULONG msec);

namespace platform {

// The version DosQuerySysInfo answers: 20.40 unless the host sets another one.
void SetSystemVersion(ULONG major, ULONG minor);

}  // namespace platform
