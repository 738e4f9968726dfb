// Basic types of the platform API.
//
// The API keeps the 32-bit desktop system's names and widths: every handle is a 32-bit unsigned value,
// while MPARAM and MRESULT are pointer-wide so that a message parameter can carry a pointer on x86-64.
#pragma once

#include <cstddef>
#include <cstdint>

using ULONG = std::uint32_t;
using LONG = std::int32_t;
using USHORT = std::uint16_t;
using SHORT = std::int16_t;
using UCHAR = std::uint8_t;
using BYTE = std::uint8_t;
using CHAR = char;
using BOOL = std::uint32_t;
using APIRET = ULONG;
using ERRORID = ULONG;

using PVOID = void*;
using PSZ = char*;
using PCSZ = const char*;
using PCH = char*;
using PULONG = ULONG*;
using PLONG = LONG*;
using PUSHORT = USHORT*;
using PBYTE = BYTE*;
using PBOOL = BOOL*;

inline constexpr BOOL TRUE = 1;
inline constexpr BOOL FALSE = 0;
inline constexpr ULONG NULLHANDLE = 0;
inline constexpr APIRET NO_ERROR = 0;

// Handles: 32-bit values on every architecture.
using LHANDLE = ULONG;
using HWND = LHANDLE;
using HAB = LHANDLE;
using HMQ = LHANDLE;
using HPS = LHANDLE;
using HPOINTER = LHANDLE;
using HBITMAP = LHANDLE;
using HSWITCH = LHANDLE;
using HMODULE = LHANDLE;
using HEV = LHANDLE;
using HATOMTBL = LHANDLE;
using HENUM = LHANDLE;
using HINI = LHANDLE;
using HAPP = LHANDLE;
using ATOM = ULONG;
using TID = ULONG;
using PID = ULONG;
using PHWND = HWND*;
using PHMODULE = HMODULE*;
using PHEV = HEV*;
using PTID = TID*;

// Message parameters and results are pointer-wide.
using MPARAM = void*;
using MRESULT = void*;
using PFNWP = MRESULT (*)(HWND, ULONG, MPARAM, MPARAM);
using PFN = void (*)();

// Packing and unpacking of message parameters. The 16-bit halves are the halves of the low 32 bits.
constexpr MPARAM MPFROMLONG(ULONG l) {
    return reinterpret_cast<MPARAM>(static_cast<std::uintptr_t>(l));
}
constexpr MPARAM MPFROMP(const void* p) {
    return const_cast<void*>(p);
}
constexpr MPARAM MPFROMHWND(HWND h) {
    return MPFROMLONG(h);
}
constexpr MPARAM MPFROMSHORT(USHORT s) {
    return MPFROMLONG(s);
}
constexpr MPARAM MPFROM2SHORT(USHORT lo, USHORT hi) {
    return MPFROMLONG(ULONG(lo) | (ULONG(hi) << 16));
}
constexpr MPARAM MPVOID = nullptr;
inline ULONG LONGFROMMP(MPARAM mp) {
    return static_cast<ULONG>(reinterpret_cast<std::uintptr_t>(mp));
}
inline USHORT SHORT1FROMMP(MPARAM mp) {
    return static_cast<USHORT>(LONGFROMMP(mp) & 0xFFFF);
}
inline USHORT SHORT2FROMMP(MPARAM mp) {
    return static_cast<USHORT>(LONGFROMMP(mp) >> 16);
}
inline HWND HWNDFROMMP(MPARAM mp) {
    return LONGFROMMP(mp);
}
inline PVOID PVOIDFROMMP(MPARAM mp) {
    return mp;
}
constexpr MRESULT MRFROMLONG(ULONG l) {
    return MPFROMLONG(l);
}
constexpr MRESULT MRFROMP(const void* p) {
    return const_cast<void*>(p);
}
constexpr MRESULT MRFROMSHORT(USHORT s) {
    return MPFROMLONG(s);
}
constexpr MRESULT MRFROM2SHORT(USHORT lo, USHORT hi) {
    return MPFROM2SHORT(lo, hi);
}
inline ULONG LONGFROMMR(MRESULT mr) {
    return LONGFROMMP(mr);
}
inline USHORT SHORT1FROMMR(MRESULT mr) {
    return SHORT1FROMMP(mr);
}
inline USHORT SHORT2FROMMR(MRESULT mr) {
    return SHORT2FROMMP(mr);
}
inline PVOID PVOIDFROMMR(MRESULT mr) {
    return mr;
}

constexpr USHORT LOUSHORT(ULONG l) {
    return static_cast<USHORT>(l & 0xFFFF);
}
constexpr USHORT HIUSHORT(ULONG l) {
    return static_cast<USHORT>(l >> 16);
}
constexpr ULONG MAKEULONG(USHORT lo, USHORT hi) {
    return ULONG(lo) | (ULONG(hi) << 16);
}
constexpr UCHAR LOBYTE(USHORT w) {
    return static_cast<UCHAR>(w & 0xFF);
}
constexpr UCHAR HIBYTE(USHORT w) {
    return static_cast<UCHAR>(w >> 8);
}

struct POINTL {
    LONG x;
    LONG y;
};
using PPOINTL = POINTL*;

struct RECTL {
    LONG xLeft;
    LONG yBottom;
    LONG xRight;
    LONG yTop;
};
using PRECTL = RECTL*;

struct SIZEL {
    LONG cx;
    LONG cy;
};

static_assert(sizeof(ULONG) == 4 && sizeof(HWND) == 4 && sizeof(MPARAM) == sizeof(void*));
