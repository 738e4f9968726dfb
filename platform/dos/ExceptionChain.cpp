/*
 * Keeps a linked list of handler records per thread, newest first, and calls them for raised
 * exceptions and for unwinding. Dispatch leaves the list as it is, while Unwind removes records as
 * it goes.
 */
#include "dos/ExceptionChain.h"

namespace platform::dos {
namespace {

[[gnu::tls_model("initial-exec")]] thread_local PEXCEPTIONREGISTRATIONRECORD head = nullptr;
// The record whose handler runs now, if any.
[[gnu::tls_model("initial-exec")]] thread_local PEXCEPTIONREGISTRATIONRECORD running = nullptr;

}  // namespace

PEXCEPTIONREGISTRATIONRECORD ExceptionChain::Head() {
    return head;
}

void ExceptionChain::SetHead(PEXCEPTIONREGISTRATIONRECORD record) {
    head = record;
}

bool ExceptionChain::Contains(PEXCEPTIONREGISTRATIONRECORD record) {
    for (auto* r = head; r; r = r->prev_structure) {
        if (r == record) return true;
    }
    return false;
}

ULONG ExceptionChain::Dispatch(PEXCEPTIONREPORTRECORD report, PCONTEXTRECORD context) {
    PEXCEPTIONREGISTRATIONRECORD first = head;
    const PEXCEPTIONREGISTRATIONRECORD outer = running;
    // An exception raised inside a handler goes only to records older than that handler's, so a
    // faulting handler is not called for its own fault.
    if (outer) {
        report->fHandlerFlags |= EH_NESTED_CALL;
        first = outer->prev_structure;
    }
    ULONG result = XCPT_CONTINUE_SEARCH;
    for (auto* r = first; r && result != XCPT_CONTINUE_EXECUTION; r = r->prev_structure) {
        running = r;
        result = r->ExceptionHandler(report, r, context, nullptr);
    }
    running = outer;
    return result;
}

void ExceptionChain::Unwind(PEXCEPTIONREGISTRATIONRECORD target, PEXCEPTIONREPORTRECORD report) {
    const ULONG flags = report->fHandlerFlags;
    report->fHandlerFlags |= EH_UNWINDING;
    while (head && head != target) {
        // The record leaves the chain before its handler runs, so an exception inside it cannot
        // reach it again through the head.
        PEXCEPTIONREGISTRATIONRECORD r = head;
        head = r->prev_structure;
        r->ExceptionHandler(report, r, nullptr, nullptr);
    }
    report->fHandlerFlags = flags;
}

// A resume jumps out of Dispatch before it can restore the running record, so it is cleared here;
// otherwise later exceptions would count as nested.
void ExceptionChain::ResetForResume(PEXCEPTIONREGISTRATIONRECORD record) {
    head = record->prev_structure;
    running = nullptr;
}

}  // namespace platform::dos
