// Error ids of the window manager (WinGetLastError, ERRINFO.idError): severity in the high 16 bits, code in
// the low 16 bits.
#pragma once

#include "platform/types.h"

inline constexpr ULONG SEVERITY_NOERROR = 0x0000;
inline constexpr ULONG SEVERITY_WARNING = 0x0004;
inline constexpr ULONG SEVERITY_ERROR = 0x0008;
inline constexpr ULONG SEVERITY_SEVERE = 0x000C;
inline constexpr ULONG SEVERITY_UNRECOVERABLE = 0x0010;

constexpr ERRORID MAKEERRORID(ULONG severity, ULONG code) {
    return (severity << 16) | (code & 0xFFFF);
}
constexpr ULONG ERRORIDSEV(ERRORID id) {
    return id >> 16;
}
constexpr ULONG ERRORIDERROR(ERRORID id) {
    return id & 0xFFFF;
}

// Codes (low half of an ERRORID). PMERR_INVALID_HWND and PMERR_INVALID_PARAMETERS are shared by every
// service that takes window handles or parameters.
inline constexpr ULONG PMERR_INVALID_HWND = 0x1001;
inline constexpr ULONG PMERR_INVALID_HMQ = 0x1002;
inline constexpr ULONG PMERR_PARAMETER_OUT_OF_RANGE = 0x1003;
inline constexpr ULONG PMERR_INVALID_PARAMETERS = 0x1208;
inline constexpr ULONG PMERR_INVALID_FLAG = 0x1019;
inline constexpr ULONG PMERR_INVALID_HAB = 0x1022;
inline constexpr ULONG PMERR_NOT_IN_A_PM_SESSION = 0x1015;
inline constexpr ULONG PMERR_NO_MSG_QUEUE = 0x1020;
inline constexpr ULONG PMERR_MSG_QUEUE_ALREADY_EXISTS = 0x1031;
inline constexpr ULONG PMERR_QUEUE_FULL = 0x1034;
inline constexpr ULONG PMERR_WINDOW_NOT_LOCKED = 0x1036;
inline constexpr ULONG PMERR_INVALID_CLASS = 0x1037;
inline constexpr ULONG PMERR_CALL_FROM_WRONG_THREAD = 0x1038;
inline constexpr ULONG PMERR_INVALID_HOOK = 0x1039;
inline constexpr ULONG PMERR_HOOK_NOT_FOUND = 0x103A;
inline constexpr ULONG PMERR_INVALID_TIMER = 0x103B;
inline constexpr ULONG PMERR_NO_TIMERS_LEFT = 0x103C;
inline constexpr ULONG PMERR_INVALID_HENUM = 0x103D;
inline constexpr ULONG PMERR_INVALID_INDEX = 0x103E;
inline constexpr ULONG PMERR_BUFFER_TOO_SMALL = 0x103F;
inline constexpr ULONG PMERR_WINDOW_CREATION_REFUSED = 0x1041;
inline constexpr ULONG PMERR_NOT_SYSTEM_MODAL = 0x1042;
inline constexpr ULONG PMERR_INVALID_SYSVALUE = 0x1043;
inline constexpr ULONG PMERR_INVALID_SYSCOLOR = 0x1044;
inline constexpr ULONG PMERR_INVALID_MODULE = 0x1045;
inline constexpr ULONG PMERR_ATOM_NAME_NOT_FOUND = 0x1046;
inline constexpr ULONG PMERR_INVALID_ATOM = 0x1047;
inline constexpr ULONG PMERR_INVALID_STRING_PARM = 0x1048;
inline constexpr ULONG PMERR_DOS_ERROR = 0x1200;

// WinSetErrorInfo options.
inline constexpr ULONG SEI_BREAKPOINT = 0x8000;
inline constexpr ULONG SEI_NOBEEP = 0x4000;
inline constexpr ULONG SEI_NOPROMPT = 0x2000;
inline constexpr ULONG SEI_DBGRSRVD = 0x1000;
inline constexpr ULONG SEI_DOSERROR = 0x0001;
inline constexpr ULONG SEI_REGISTERS = 0x0002;
