/*
 * Starts the shared words empty: no bar, windows or module.
 */
#include "wps/ProcessWords.h"

std::atomic<BOOL> fBarRunning{FALSE};
std::atomic<HWND> hwndAgentGlobal{NULLHANDLE};
std::atomic<HWND> hwndBarGlobal{NULLHANDLE};
HMODULE hmodDravlen = NULLHANDLE;
