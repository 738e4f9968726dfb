#include "tasks/TaskListContext.h"

#include "platform/gpi_pointers.h"
#include "platform/win.h"
#include "platform/win_atoms.h"

namespace {

TaskListContext context{};

#if DRAVLEN_BUILD_2X
// The desktop of older systems may lack the class method: then the frame is asked directly.
PFNOBJECTFROMFRAME FindObjectFromFrame(SOMClass* desktopClass) {
    const somId method = somIdFromString("wpclsQueryObjectFromFrame");
    somMethodPtr entry = nullptr;
    if (!somRespondsTo(desktopClass, method)) return nullptr;
    if (!somFindMethod(somGetClass(desktopClass), method, &entry)) return nullptr;
    return reinterpret_cast<PFNOBJECTFROMFRAME>(entry);
}
#endif

}  // namespace

const TaskListContext& TaskListContext::Get() {
    return context;
}

void TaskListContext::SetUp(IgnoreList* ignoreList, IconCache* iconCache) {
    if (context.fSetUp) return;
    context.ignoreList = ignoreList;
    context.iconCache = iconCache;
    context.hatomtblSystem = WinQuerySystemAtomTable();
    context.desktopClass = somFindClass(somIdFromString("WPDesktop"));
#if DRAVLEN_BUILD_2X
    context.pfnObjectFromFrame = FindObjectFromFrame(context.desktopClass);
#endif
    context.hptrDefault = WinQuerySysPointer(HWND_DESKTOP, SPTR_PROGRAM, FALSE);
    context.fSetUp = TRUE;
}

// The program icon is the system's shared one, asked for without a copy: it is not ours to destroy.
void TaskListContext::Release() {
    if (!context.fSetUp) return;
    context = TaskListContext{};
}
