// Pointers and icons: ARGB images of 32 x 32 pixels with a 16 x 16 (mini) variant, a hot spot, and four
// bitmaps that describe their planes (mask and colour, normal and mini) for the callers that inspect them.
#pragma once

#include "platform/types.h"

// System pointers and icons (WinQuerySysPointer).
inline constexpr LONG SPTR_ARROW = 1;
inline constexpr LONG SPTR_TEXT = 2;
inline constexpr LONG SPTR_WAIT = 3;
inline constexpr LONG SPTR_SIZE = 4;
inline constexpr LONG SPTR_MOVE = 5;
inline constexpr LONG SPTR_SIZENWSE = 6;
inline constexpr LONG SPTR_SIZENESW = 7;
inline constexpr LONG SPTR_SIZEWE = 8;
inline constexpr LONG SPTR_SIZENS = 9;
inline constexpr LONG SPTR_APPICON = 10;
inline constexpr LONG SPTR_ICONINFORMATION = 11;
inline constexpr LONG SPTR_ICONQUESTION = 12;
inline constexpr LONG SPTR_ICONERROR = 13;
inline constexpr LONG SPTR_ICONWARNING = 14;
inline constexpr LONG SPTR_ILLEGAL = 18;
inline constexpr LONG SPTR_PROGRAM = 22;

// WinDrawPointer options.
inline constexpr ULONG DP_NORMAL = 0x0000;
inline constexpr ULONG DP_HALFTONED = 0x0001;
inline constexpr ULONG DP_MINI = 0x0004;

struct POINTERINFO {
    ULONG fPointer;  // TRUE for a pointer, FALSE for an icon
    LONG xHotspot;
    LONG yHotspot;
    HBITMAP hbmPointer;
    HBITMAP hbmColor;
    HBITMAP hbmMiniPointer;
    HBITMAP hbmMiniColor;
};
using PPOINTERINFO = POINTERINFO*;

// A caller sets cbFix to the number of bytes it wants filled: 16 asks for cx, cy, cPlanes and cBitCount.
struct BITMAPINFOHEADER2 {
    ULONG cbFix;
    ULONG cx;
    ULONG cy;
    USHORT cPlanes;
    USHORT cBitCount;
    ULONG ulCompression;
    ULONG cbImage;
    ULONG cxResolution;
    ULONG cyResolution;
    ULONG cclrUsed;
    ULONG cclrImportant;
    USHORT usUnits;
    USHORT usReserved;
    USHORT usRecording;
    USHORT usRendering;
    ULONG cSize1;
    ULONG cSize2;
    ULONG ulColorEncoding;
    ULONG ulIdentifier;
};
static_assert(sizeof(BITMAPINFOHEADER2) == 64);
using PBITMAPINFOHEADER2 = BITMAPINFOHEADER2*;

extern "C" {

// A system pointer; with fCopy a private copy that the caller destroys, else the shared one.
HPOINTER WinQuerySysPointer(HWND hwndDesktop, LONG iptr, BOOL fCopy);

// Pointer `idPointer` of the resources of module `hmod` (NULLHANDLE: the program itself).
HPOINTER WinLoadPointer(HWND hwndDesktop, HMODULE hmod, ULONG idPointer);

// Destroys a pointer and its bitmaps. The shared system pointers are not destroyed (FALSE).
BOOL WinDestroyPointer(HPOINTER hptr);

BOOL WinQueryPointerInfo(HPOINTER hptr, PPOINTERINFO pPointerInfo);
BOOL GpiQueryBitmapInfoHeader(HBITMAP hbm, PBITMAPINFOHEADER2 pbmpData);

// The pointer shown on the screen at the pointer position; NULLHANDLE shows none. FALSE for an invalid one.
BOOL WinSetPointer(HWND hwndDesktop, HPOINTER hptr);
HPOINTER WinQueryPointer(HWND hwndDesktop);

// Draws the pointer's image (DP_MINI: the 16 x 16 one) with its lower-left corner at (x, y).
BOOL WinDrawPointer(HPS hps, LONG x, LONG y, HPOINTER hptr, ULONG fs);

// The icon stored with a program file: the PNG image "<file>.png" beside it, else the file name with its
// extension replaced by ".png"; 0 when there is none. Without fPrivate, loads of one file share one icon.
HPOINTER WinLoadFileIcon(PCSZ pszFileName, BOOL fPrivate);
BOOL WinFreeFileIcon(HPOINTER hptr);

}  // extern "C"
