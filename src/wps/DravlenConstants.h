// The numbers and names of the Dravlen desktop object: its view, its menu items, its help, its icon, the
// agent window's class and the DRAVHOOK release it works with.
#pragma once

#include "platform/types.h"
#include "platform/wps.h"
#include "resources/dialog.h"

// The bar's view, 0x6501; also the menu resource and item "~Dravlen" (IDM_OPEN_MENU, IDM_OPEN_DRAVLEN)
// that opens it. "Sh~utdown dravlen" is IDM_SHUTDOWN_MENU and IDM_SHUTDOWN_DRAVLEN.
inline constexpr ULONG OPEN_DRAVLEN = IDM_OPEN_DRAVLEN;

inline constexpr char kHelpLibrary[] = "dravlen.hlp";
inline constexpr ULONG kDefaultHelpPanel = 256;

inline constexpr char kAgentWindowClass[] = "DravlenWPSAgent";
inline constexpr ULONG kRequiredHookVersion = 0x01060004;

inline constexpr ULONG kClassMajorVersion = 1;
inline constexpr ULONG kClassMinorVersion = 2;

// Bits added to the parent's class style, and to every style the object is given (without the template
// bit): no drop, no settings notebook, no print, no copy.
#if DRAVLEN_BUILD_2X
inline constexpr ULONG kClassStyleBits = 0x498;
inline constexpr ULONG kObjectStyleBits =
    OBJSTYLE_NODROP | OBJSTYLE_NOSETTINGS | OBJSTYLE_NOPRINT | OBJSTYLE_NOCOPY;
#else
inline constexpr ULONG kClassStyleBits = 0x12488;
inline constexpr ULONG kObjectStyleBits =
    OBJSTYLE_NODROPON | OBJSTYLE_NOSETTINGS | OBJSTYLE_NOPRINT | OBJSTYLE_NOCOPY;
#endif
