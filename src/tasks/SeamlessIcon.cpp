/*
 * Finds a frame's client window, checks its class and loads an icon from the program file named
 * through its window word. In the 2.x build the window's memory model decides how that word is
 * read.
 */
#include "tasks/SeamlessIcon.h"

#include <cstdint>
#include <cstring>

#include "platform/dos_memory.h"
#include "platform/gpi.h"
#include "platform/win.h"

namespace {

constexpr char kSeamlessClass[] = "SeamlessClass";

bool IsSeamlessClient(HWND hwndClient) {
    // Room for the 13 characters of the class name and its zero byte.
    char name[14];
    const LONG length = WinQueryClassName(hwndClient, sizeof name, name);
    return length == 13 && std::strcmp(name, kSeamlessClass) == 0;
}

HPOINTER LoadIconThroughFlatPointer(HWND hwndClient) {
    auto* pszFile = static_cast<PCSZ>(WinQueryWindowPtr(hwndClient, QWL_USER));
    return pszFile ? WinLoadFileIcon(pszFile, FALSE) : NULLHANDLE;
}

}  // namespace

#if DRAVLEN_BUILD_2X
HPOINTER LoadIconThroughFarPointer(ULONG farPointer) {
    const ULONG flat = FlatFromFarPointer(farPointer);
    // For far pointer 0x00AF0010 the flat address is 0x00150010 and the base 0x00150000.
    auto* base = reinterpret_cast<PVOID>(static_cast<std::uintptr_t>(SharedBaseOf(flat)));
    if (DosGetSharedMem(base, PAG_READ) != NO_ERROR) return NULLHANDLE;
    const HPOINTER hptr = WinLoadFileIcon(reinterpret_cast<PCSZ>(static_cast<std::uintptr_t>(flat)), FALSE);
    // Released only after the load, which reads the file name from this memory.
    DosFreeMem(base);
    return hptr;
}
#endif

HPOINTER LoadSeamlessIcon(HWND hwndFrame) {
    const HWND hwndClient = WinWindowFromID(hwndFrame, FID_CLIENT);
    if (!hwndClient || !IsSeamlessClient(hwndClient)) return NULLHANDLE;
#if DRAVLEN_BUILD_2X
    if (WinQueryWindowModel(hwndClient) == PM_MODEL_16BIT) {
        return LoadIconThroughFarPointer(WinQueryWindowULong(hwndClient, QWL_USER));
    }
#endif
    return LoadIconThroughFlatPointer(hwndClient);
}
