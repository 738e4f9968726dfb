// Error codes that drawing, pointers and resources leave in the calling thread's error information (the
// low half of an ERRORID; PMERR_INVALID_HWND and PMERR_INVALID_PARAMETERS come from win_errors.h).
#pragma once

#include "platform/types.h"
#include "platform/win_errors.h"

inline constexpr ULONG PMERR_RESOURCE_NOT_FOUND = 0x100A;
inline constexpr ULONG PMERR_INVALID_HPTR = 0x101B;
inline constexpr ULONG PMERR_INV_RESOURCE_FORMAT = 0x1209;
// Not enough memory for what the call makes (a window's surface larger than an image can be, for one).
inline constexpr ULONG PMERR_INSUFFICIENT_MEMORY = 0x203E;
inline constexpr ULONG PMERR_INV_HBITMAP = 0x2064;
inline constexpr ULONG PMERR_INV_COLOR_INDEX = 0x2065;
inline constexpr ULONG PMERR_INV_COLOR_FORMAT = 0x2066;
inline constexpr ULONG PMERR_INV_COLOR_OPTIONS = 0x2067;
inline constexpr ULONG PMERR_INV_HPS = 0x207F;
inline constexpr ULONG PMERR_INV_LENGTH_OR_COUNT = 0x2092;
