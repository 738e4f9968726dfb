// The values every task-list build shares, set up once per bar lifetime: the bar's ignore list and icon
// cache, the system atom table, the object desktop's class "WPDesktop" (and, in the 2.x build, the entry
// point of its class method wpclsQueryObjectFromFrame, when the running desktop has it) and the system's
// program icon.
#pragma once

#include "platform/types.h"
#include "platform/wps.h"

class IgnoreList;
class IconCache;

struct TaskListContext {
    IgnoreList* ignoreList;
    IconCache* iconCache;
    HATOMTBL hatomtblSystem;
    SOMClass* desktopClass;
#if DRAVLEN_BUILD_2X
    PFNOBJECTFROMFRAME pfnObjectFromFrame;
#endif
    HPOINTER hptrDefault;
    BOOL fSetUp;

    // Fills the context; does nothing while it is set up.
    static void SetUp(IgnoreList* ignoreList, IconCache* iconCache);
    // Clears the context so that a later bar sets it up again.
    static void Release();
    static const TaskListContext& Get();
};
