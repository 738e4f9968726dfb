// The process-wide words of DRAVLEN, one set per process. Each is written by one thread before the other
// reads it: fBarRunning only on the desktop's thread; hwndAgentGlobal at the agent window's creation,
// before the bar thread starts; hwndBarGlobal by the bar thread (the agent only posts to it).
#pragma once

#include <atomic>

#include "platform/types.h"

// Set when the bar thread has been started, cleared by CloseBarView; one bar per process.
extern std::atomic<BOOL> fBarRunning;
extern std::atomic<HWND> hwndAgentGlobal;
// The bar window while the bar thread runs its bar; null before it is built and after the thread ends.
extern std::atomic<HWND> hwndBarGlobal;
// DRAVLEN's module handle, saved by the module's initialisation.
extern HMODULE hmodDravlen;
