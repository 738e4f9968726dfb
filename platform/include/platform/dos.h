// The control program (DOSCALLS): threads, critical sections, event semaphores, timers, memory,
// exceptions, modules and system information. The platform clock is in clock.h.
#pragma once

#include "platform/dos_errors.h"
#include "platform/dos_exception.h"
#include "platform/dos_memory.h"
#include "platform/dos_module.h"
#include "platform/dos_semaphore.h"
#include "platform/dos_system.h"
#include "platform/dos_thread.h"
#include "platform/types.h"
