// The failure reports of the bar thread: which exceptions end the bar thread, the message (WM_USER+11 to
// WM_USER+15) that the bar thread posts to the agent window for each, and the text the agent window shows
// with ErrorBox. In the texts, \r is the message box's line break.
#pragma once

#include "foundation/ProgramException.h"
#include "platform/dos_exception.h"
#include "platform/types.h"
#include "platform/win_messages.h"

inline constexpr ULONG WM_REPORT_ACCESS_VIOLATION = WM_USER + 11;  // 4107
inline constexpr ULONG WM_REPORT_OUT_OF_MEMORY = WM_USER + 12;     // 4108
inline constexpr ULONG WM_REPORT_FREE_NULL = WM_USER + 13;         // 4109
inline constexpr ULONG WM_REPORT_BLOCK_DAMAGED = WM_USER + 14;     // 4110
inline constexpr ULONG WM_REPORT_STACK_OVERFLOW = WM_USER + 15;    // 4111

struct FailureReport {
    ULONG exceptionNum;
    ULONG msg;
    // The ErrorBox format. Texts with placeholders take, in this order: the module name (%s), the exception
    // address, for an access violation the accessed address, the object number counted from 1 and the offset
    // in that object (%x each).
    PCSZ text;
    // Shown in a plain box instead when the buffer for the module name cannot be had; null for the texts
    // without placeholders, which need no buffer.
    PCSZ noBufferText;
};

inline constexpr FailureReport kFailureReports[] = {
    {XCPT_ACCESS_VIOLATION, WM_REPORT_ACCESS_VIOLATION,
     "Access violation in dravlen thread.\rModule = %s\rException address = %x\rFault address = %x\r"
     "Object number = %x\rObject offset = %x",
     "Unable to allocate memory for access violation exception message."},
    {EXC_OUT_OF_MEMORY, WM_REPORT_OUT_OF_MEMORY,
     "The dravlen thread has terminated due to an out of memory error.", nullptr},
    {EXC_FREE_NULL, WM_REPORT_FREE_NULL,
     "The dravlen thread has terminated due to an attempt to free a NULL pointer.", nullptr},
    {EXC_BLOCK_DAMAGED, WM_REPORT_BLOCK_DAMAGED,
     "The dravlen thread has terminated because an allocated memory block has been corrupted.", nullptr},
    {XCPT_UNABLE_TO_GROW_STACK, WM_REPORT_STACK_OVERFLOW,
     "The dravlen thread has run out of stack space.\rModule = %s\rException address = %x\r"
     "Object number = %x\rObject offset = %x",
     "Unable to allocate memory for stack overflow exception message."},
};

// The report for an exception number or a report message; null for any other.
const FailureReport* FailureReportForException(ULONG exceptionNum);
const FailureReport* FailureReportForMessage(ULONG msg);
