// Program exceptions: software exceptions that DRAVLEN raises on the bar thread for heap failures. The bar
// thread's exception handler turns each into a failure report (FailureReports.h) and ends the thread.
#pragma once

#include "platform/types.h"

inline constexpr ULONG EXC_OUT_OF_MEMORY = 0xE0030000;
inline constexpr ULONG EXC_FREE_NULL = 0xE0030001;
inline constexpr ULONG EXC_BLOCK_DAMAGED = 0xE0030002;

// Raises the software exception `code` on the calling thread through its chain of exception handlers. On the
// bar thread it does not come back; it returns only when a handler chose to let the thread go on.
void RaiseProgramException(ULONG code);
