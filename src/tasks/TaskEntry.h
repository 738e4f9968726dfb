// One task: a top-level frame window with its switch entry (0 for a Golden CommPass window, which has
// none), the icon shown for it (borrowed, never released by the entry) and its title (owned heap copy).
#pragma once

#include "platform/types.h"

struct TaskEntry {
    HWND hwnd;
    HSWITCH hswitch;
    HPOINTER hptrIcon;
    PSZ pszTitle;
};
