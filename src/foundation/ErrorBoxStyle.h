// What both error boxes share: a movable error box on the desktop, without owner, window id 0.
#pragma once

#include "platform/win_constants.h"
#include "platform/win_msgbox.h"

inline constexpr ULONG kErrorBoxStyle = MB_OK | MB_ERROR | MB_MOVEABLE;  // 0x4040
inline constexpr PCSZ kProductCaption = "Dravlen";

inline void ShowErrorBoxText(PCSZ text, PCSZ caption) {
    WinMessageBox(HWND_DESKTOP, NULLHANDLE, text, caption, 0, kErrorBoxStyle);
}
