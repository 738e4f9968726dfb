// DRAVLEN's menus as resource data: a task button's popup menu, the bar's popup menu, and the two items the
// desktop object adds to its own menus. Included by ModuleResources.cpp only.
#pragma once

#include "platform/resources.h"
#include "platform/win_menus.h"
#include "resources/dialog.h"

namespace dravlenresources {

constexpr MENUITEMTEMPLATE Item(std::string_view text, ULONG id, USHORT attributes = 0) {
    return {.pszText = text, .id = static_cast<USHORT>(id), .afStyle = MIS_TEXT, .afAttribute = attributes};
}

constexpr MENUITEMTEMPLATE Separator() {
    return {.afStyle = MIS_SEPARATOR};
}

// The window actions start disabled; the button enables those its task allows each time it opens the menu.
inline constexpr MENUITEMTEMPLATE kTaskMenu[] = {
    Item("~Close", IDM_CLOSE),
    Separator(),
    Item("~Show", IDM_SHOW),
    Item("Mi~nimize", IDM_MINIMIZE, MIA_DISABLED),
    Item("Ma~ximize", IDM_MAXIMIZE, MIA_DISABLED),
    Item("~Hide", IDM_HIDE, MIA_DISABLED),
    Item("~Restore", IDM_RESTORE, MIA_DISABLED),
    Separator(),
    Item("~Ignore", IDM_IGNORE),
    Separator(),
    Item("~Close all", IDM_CLOSE_ALL),
    Item("Mi~nimize all", IDM_MINIMIZE_ALL),
    Separator(),
    Item("~Dravlen settings", IDM_SETTINGS),
    Item("Sh~utdown dravlen", IDM_SHUTDOWN),
    Separator(),
    Item("~Help", IDM_HELP),
};

inline constexpr MENUITEMTEMPLATE kBarMenu[] = {
    Item("~Dravlen settings", IDM_SETTINGS),
    Item("Sh~utdown dravlen", IDM_SHUTDOWN),
    Separator(),
    Item("~Close all", IDM_CLOSE_ALL),
    Item("Mi~nimize all", IDM_MINIMIZE_ALL),
    Separator(),
    Item("~Help", IDM_HELP),
};

inline constexpr MENUITEMTEMPLATE kOpenMenu[] = {Item("~Dravlen", IDM_OPEN_DRAVLEN)};
inline constexpr MENUITEMTEMPLATE kShutdownMenu[] = {Item("Sh~utdown dravlen", IDM_SHUTDOWN_DRAVLEN)};

inline constexpr MENURESOURCE kMenus[] = {
    {IDM_TASK_MENU, kTaskMenu},
    {IDM_BAR_MENU, kBarMenu},
    {IDM_OPEN_MENU, kOpenMenu},
    {IDM_SHUTDOWN_MENU, kShutdownMenu},
};

}  // namespace dravlenresources
