// The desktop object's menu resources: 25857 holds "~Dravlen" (added to the object's Open submenu) and
// 25858 holds "Sh~utdown dravlen" (added to its popup menu while the bar runs).
#pragma once

#include "platform/resources.h"

extern const MENURESOURCE kWpsMenus[2];
