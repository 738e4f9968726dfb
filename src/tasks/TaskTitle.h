// The title a task shows in the flyover and cycle windows.
#pragma once

#include "platform/types.h"

// The title bar answers this with the atom of the frame's document, or 0.
inline constexpr ULONG kQueryDocumentAtom = 0x0444;

// A heap copy of the task's title: the frame's text (or, for an empty text or a window that is not a frame,
// the switch-list title), followed by " - " and the title bar's document atom when it names something else,
// with every run of carriage returns and line feeds made one blank.
PSZ ComposeTitle(HWND hwnd, PCSZ pszSwtitle);

// A heap copy of a switch-list title as it stands (at most 63 characters).
PSZ CopySwitchTitle(PCSZ pszSwtitle);

// Replaces each maximal run of CR and LF characters by one blank, in place.
void FoldLineBreaks(PSZ pszText);
