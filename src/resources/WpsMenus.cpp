/*
 * Defines two menus of one item each, in which the menu and its item share the same number.
 */
#include "resources/WpsMenus.h"

#include "platform/win_menus.h"
#include "wps/DravlenConstants.h"

namespace {

constexpr MENUITEMTEMPLATE kOpenItems[] = {{.pszText = "~Dravlen", .id = OPEN_DRAVLEN, .afStyle = MIS_TEXT}};
constexpr MENUITEMTEMPLATE kShutdownItems[] = {
    {.pszText = "Sh~utdown dravlen", .id = IDM_SHUTDOWN_DRAVLEN, .afStyle = MIS_TEXT}};

}  // namespace

// The header declares the size 2 as well, so another menu means changing both.
const MENURESOURCE kWpsMenus[2] = {{OPEN_DRAVLEN, kOpenItems}, {IDM_SHUTDOWN_DRAVLEN, kShutdownItems}};
