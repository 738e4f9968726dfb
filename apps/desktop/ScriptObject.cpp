#include "ScriptObject.h"

#include <array>

#include "platform/win.h"
#include "platform/win_menus.h"

namespace host {
namespace {

constexpr char kClassName[] = "DravlenHostScript";
constexpr char kTitle[] = "Run REXX script";
constexpr char kItemText[] = "~Run REXX script";

struct ScriptTarget {
    ScriptRunner* runner = nullptr;
    std::string scriptPath;
};

// One script object exists, on the desktop's thread.
ScriptTarget& Target() {
    static ScriptTarget target;
    return target;
}

void RunScript() {
    if (Target().runner) Target().runner->Start(Target().scriptPath);
}

HWND Script_wpOpen(WPObject*, HWND, ULONG, ULONG) {
    RunScript();
    return NULLHANDLE;
}

BOOL Script_wpModifyPopupMenu(WPObject*, HWND hwndMenu, HWND, ULONG iPosition) {
    MENUITEM item{static_cast<SHORT>(iPosition),
                  MIS_TEXT,
                  0,
                  static_cast<USHORT>(ScriptObject::kRunScriptItem),
                  NULLHANDLE,
                  0};
    WinSendMsg(hwndMenu, MM_INSERTITEM, MPFROMP(&item), MPFROMP(kItemText));
    return TRUE;
}

BOOL Script_wpMenuItemSelected(WPObject* somSelf, HWND hwndFrame, ULONG ulMenuId) {
    if (ulMenuId == ScriptObject::kRunScriptItem) {
        RunScript();
        return TRUE;
    }
    SOMClass* cls = somFindClass(somIdFromString(kClassName));
    auto parent = reinterpret_cast<PFN_wpMenuItemSelected>(
        somParentResolve(cls, somIdFromString("wpMenuItemSelected")));
    return parent ? parent(somSelf, hwndFrame, ulMenuId) : FALSE;
}

SOMClass* ScriptClass() {
    if (SOMClass* cls = somFindClass(somIdFromString(kClassName))) return cls;
    static const std::array<SOMOVERRIDE, 3> overrides{{
        {"wpOpen", PFN(&Script_wpOpen)},
        {"wpModifyPopupMenu", PFN(&Script_wpModifyPopupMenu)},
        {"wpMenuItemSelected", PFN(&Script_wpMenuItemSelected)},
    }};
    const SOMCLASSINFO info{kClassName,       somFindClass(somIdFromString("WPAbstract")), nullptr, 1, 0, 0,
                            overrides.data(), static_cast<ULONG>(overrides.size())};
    return somBuildClass(&info);
}

}  // namespace

WPObject* ScriptObject::Create(ScriptRunner& runner, const std::string& scriptPath) {
    Target() = ScriptTarget{&runner, scriptPath};
    return wpclsNew(ScriptClass(), kTitle);
}

}  // namespace host
