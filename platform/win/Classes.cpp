// Window classes: registered process-wide by name.
#include <algorithm>
#include <cstring>

#include "platform/win_foreign.h"
#include "win/ThreadState.h"
#include "win/WindowManager.h"

using namespace platform::win;

BOOL WinRegisterClass(HAB, PCSZ pszClassName, PFNWP pfnWndProc, ULONG flStyle, ULONG cbWindowData) {
    if (pszClassName == nullptr || *pszClassName == '\0') return Fail<BOOL>(PMERR_INVALID_STRING_PARM, FALSE);
    if (pfnWndProc == nullptr) return Fail<BOOL>(PMERR_INVALID_PARAMETERS, FALSE);
    auto& wm = WindowManager::Get();
    std::lock_guard lock(wm.lock);
    auto& slot = wm.classes[pszClassName];
    // Registering a name again replaces its procedure, style and size for windows created from then on.
    auto cls = std::make_unique<WindowClass>(WindowClass{pszClassName, pfnWndProc, flStyle, cbWindowData});
    if (slot) {
        *slot = *cls;
    } else {
        slot = std::move(cls);
    }
    return TRUE;
}

BOOL WinQueryClassInfo(HAB, PCSZ pszClassName, PCLASSINFO pClassInfo) {
    if (pszClassName == nullptr || pClassInfo == nullptr) return Fail<BOOL>(PMERR_INVALID_PARAMETERS, FALSE);
    auto& wm = WindowManager::Get();
    std::lock_guard lock(wm.lock);
    const auto it = wm.classes.find(pszClassName);
    if (it == wm.classes.end()) return Fail<BOOL>(PMERR_INVALID_CLASS, FALSE);
    *pClassInfo = CLASSINFO{it->second->style, it->second->proc, it->second->cbWindowData};
    return TRUE;
}

LONG WinQueryClassName(HWND hwnd, LONG cchMax, PCH pch) {
    if (pch == nullptr || cchMax <= 0) return Fail<LONG>(PMERR_INVALID_PARAMETERS, 0);
    std::string name;
    const ForeignWindow* foreign = nullptr;
    {
        auto& wm = WindowManager::Get();
        std::lock_guard lock(wm.lock);
        const Window* w = wm.Resolve(hwnd);
        if (w == nullptr) return 0;
        if (w->windowClass) name = w->windowClass->name;
        foreign = w->foreign;
    }
    // Asked outside the lock: the foreign system keeps its own.
    if (foreign != nullptr)
        if (std::string foreignName = foreign->ClassName(hwnd); !foreignName.empty()) name = foreignName;
    const size_t copied = std::min<size_t>(name.size(), size_t(cchMax - 1));
    std::memcpy(pch, name.data(), copied);
    pch[copied] = '\0';
    return static_cast<LONG>(name.size());
}
