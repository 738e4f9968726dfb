// The calling thread's chain of exception registration records and the walk that offers an exception to
// them. The state is kept in initial-exec thread-local words, so the signal handler reads it safely.
#pragma once

#include "platform/dos_exception.h"

namespace platform::dos {

class ExceptionChain {
  public:
    static PEXCEPTIONREGISTRATIONRECORD Head();
    static void SetHead(PEXCEPTIONREGISTRATIONRECORD record);
    static bool Contains(PEXCEPTIONREGISTRATIONRECORD record);

    // Offers the report to the handlers, newest first; during a handler's run, an exception inside it is
    // offered only to the older handlers (EH_NESTED_CALL). Returns XCPT_CONTINUE_EXECUTION when a handler
    // took it, XCPT_CONTINUE_SEARCH when none did.
    static ULONG Dispatch(PEXCEPTIONREPORTRECORD report, PCONTEXTRECORD context);

    // Calls and removes the handlers newer than `target` (all of them for null), newest first.
    static void Unwind(PEXCEPTIONREGISTRATIONRECORD target, PEXCEPTIONREPORTRECORD report);

    // Before a resume: the chain as it was before `record` was registered, no handler running.
    static void ResetForResume(PEXCEPTIONREGISTRATIONRECORD record);
};

}  // namespace platform::dos
