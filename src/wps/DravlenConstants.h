// The numbers and names of the Dravlen desktop object: its view, its menu items, its help, its icon, the
// agent window's class and the DRAVHOOK release it works with.
#pragma once

#include "platform/types.h"
#include "platform/wps.h"

// The bar's view; also the menu resource and item "~Dravlen" that opens it.
inline constexpr ULONG OPEN_DRAVLEN = 25857;  // 0x6501
// The menu resource and item "Sh~utdown dravlen".
inline constexpr ULONG IDM_SHUTDOWN_DRAVLEN = 25858;  // 0x6502

inline constexpr char kHelpLibrary[] = "dravlen.hlp";
inline constexpr ULONG kDefaultHelpPanel = 256;
inline constexpr ULONG IDI_DRAVLEN = 1;  // the class icon, a resource of DRAVLEN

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
