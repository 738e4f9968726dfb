// Event semaphores and timers of the control program.
//
// A private semaphore lives in its process. A named one ("\SEM32\..." names, case-insensitive) is
// system-wide: every process that creates or opens the name shares its state, and the name exists for as
// long as some process holds it open (a process that dies gives its holds up).
#pragma once

#include "platform/types.h"

using HTIMER = LHANDLE;
using PHTIMER = HTIMER*;

// DosCreateEventSem attributes. A named semaphore is always shared.
inline constexpr ULONG DC_SEM_SHARED = 0x01;

// Timeouts of DosWaitEventSem, in milliseconds.
inline constexpr ULONG SEM_IMMEDIATE_RETURN = 0;
inline constexpr ULONG SEM_INDEFINITE_WAIT = 0xFFFFFFFF;

// The prefix every semaphore name starts with.
inline constexpr char SEM_NAME_PREFIX[] = "\\SEM32\\";

// Creates a semaphore, posted when `fPosted`. A name that exists anywhere in the system fails with
// ERROR_DUPLICATE_NAME; a name without the prefix fails with ERROR_INVALID_NAME.
APIRET DosCreateEventSem(PCSZ pszName, PHEV phev, ULONG flAttr, BOOL fPosted);

// Opens a named semaphore by name (*phev 0) or adds a use to a handle of this process (name null).
APIRET DosOpenEventSem(PCSZ pszName, PHEV phev);

// Gives up one use of the handle; the last one releases it (and, for a named one, this process's hold).
APIRET DosCloseEventSem(HEV hev);

// Posts: wakes every waiter and counts the post. A second post before a reset answers
// ERROR_ALREADY_POSTED (and still counts).
APIRET DosPostEventSem(HEV hev);

// Resets and yields the number of posts since the last reset; ERROR_ALREADY_RESET when there were none.
APIRET DosResetEventSem(HEV hev, PULONG pulPostCount);

// The number of posts since the last reset, without resetting.
APIRET DosQueryEventSem(HEV hev, PULONG pulPostCount);

// Waits until the semaphore is posted or `msTimeout` platform-clock milliseconds have passed
// (ERROR_TIMEOUT). SEM_IMMEDIATE_RETURN only tests; SEM_INDEFINITE_WAIT never times out.
APIRET DosWaitEventSem(HEV hev, ULONG msTimeout);

// Starts a periodic timer that posts `hev` every `msInterval` platform-clock milliseconds, once for each
// period that has passed.
APIRET DosStartTimer(ULONG msInterval, HEV hev, PHTIMER phtimer);
APIRET DosStopTimer(HTIMER htimer);
