// The calling thread's error information.
#include <cstdarg>
#include <cstdlib>

#include "win/ThreadState.h"

using namespace platform::win;

void platform::ReportError(ULONG code) {
    ThreadState::Current().error.Set(MAKEERRORID(SEVERITY_ERROR, code));
}

ERRORID WinGetLastError(HAB) {
    return ThreadState::Current().error.TakeLast();
}

PERRINFO WinGetErrorInfo(HAB) {
    return ThreadState::Current().error.BuildInfo();
}

BOOL WinFreeErrorInfo(PERRINFO perrinfo) {
    if (perrinfo == nullptr) return FALSE;
    std::free(perrinfo);
    return TRUE;
}

ERRORID WinSetErrorInfo(ERRORID id, ULONG fsOptions, ...) {
    auto& error = ThreadState::Current().error;
    if (fsOptions & SEI_DOSERROR) {
        va_list args;
        va_start(args, fsOptions);
        const APIRET rc = va_arg(args, APIRET);
        va_end(args);
        error.SetWithTexts(id, {ErrorState::DosErrorText(rc)});
    } else {
        error.Set(id);
    }
    return id;
}
