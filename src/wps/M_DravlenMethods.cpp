// The class methods of M_Dravlen: the agent window's class, the class icon, the class style, the default
// view and the default help.
#include <cstring>

#include "platform/win.h"
#include "wps/AgentWindow.h"
#include "wps/DravlenClass.h"
#include "wps/DravlenConstants.h"
#include "wps/DravlenMethods.h"
#include "wps/ParentMethod.h"
#include "wps/ProcessWords.h"

namespace {

SOMClass* Metaclass() {
    return M_DravlenClassData.classObject;
}

// The agent window keeps its record in window word 0: one pointer (4 bytes on the original system).
constexpr ULONG kAgentWindowWords = sizeof(void*);

}  // namespace

void M_Dravlen_wpclsInitData(SOMClass* somSelf) {
    ParentMethod<PFN_wpclsInitData>(Metaclass(), "wpclsInitData")(somSelf);
    WinRegisterClass(WinQueryAnchorBlock(HWND_DESKTOP), kAgentWindowClass, AgentWindowProc, 0,
                     kAgentWindowWords);
}

ULONG M_Dravlen_wpclsQueryIconData(SOMClass*, PICONINFO pIconInfo) {
    if (pIconInfo) {
        pIconInfo->fFormat = ICON_RESOURCE;
        pIconInfo->hmod = hmodDravlen;
        pIconInfo->resid = IDI_DRAVLEN;
    }
    return sizeof(ICONINFO);
}

ULONG M_Dravlen_wpclsQueryStyle(SOMClass* somSelf) {
    return ParentMethod<PFN_wpclsQueryStyle>(Metaclass(), "wpclsQueryStyle")(somSelf) | kClassStyleBits;
}

ULONG M_Dravlen_wpclsQueryDefaultView(SOMClass*) {
    return OPEN_DRAVLEN;
}

BOOL M_Dravlen_wpclsQueryDefaultHelp(SOMClass*, PULONG pHelpPanelId, PSZ pszHelpLibrary) {
    if (pHelpPanelId) *pHelpPanelId = kDefaultHelpPanel;
    if (pszHelpLibrary) std::memcpy(pszHelpLibrary, kHelpLibrary, sizeof kHelpLibrary);
    return TRUE;
}
