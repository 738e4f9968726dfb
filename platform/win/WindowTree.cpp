// Queries and changes of the window trees: relatives, owner, parent, ids, enumeration.
#include <algorithm>

#include "platform/win_screenwatch.h"
#include "win/DisplayJoin.h"
#include "win/MessageQueue.h"
#include "win/ThreadState.h"
#include "win/WindowManager.h"

using namespace platform::win;

namespace {

HWND HandleOf(const Window* w) {
    return w ? w->handle : NULLHANDLE;
}

HWND Sibling(const Window* w, int step) {
    if (w->parent == nullptr) return NULLHANDLE;
    const auto& list = w->parent->children;
    const auto it = std::find(list.begin(), list.end(), w);
    const auto index = (it - list.begin()) + step;
    return index >= 0 && index < std::ssize(list) ? list[index]->handle : NULLHANDLE;
}

}  // namespace

BOOL WinIsWindow(HAB, HWND hwnd) {
    const Window* w = WindowManager::Get().table.Find(hwnd);
    return w != nullptr && hwnd != HWND_TOP && hwnd != HWND_BOTTOM ? TRUE : FALSE;
}

HWND WinQueryWindow(HWND hwnd, LONG cmd) {
    auto& wm = WindowManager::Get();
    std::lock_guard lock(wm.lock);
    const Window* w = wm.Resolve(hwnd);
    if (w == nullptr) return NULLHANDLE;
    switch (cmd) {
        case QW_NEXT:
            return Sibling(w, 1);
        case QW_PREV:
            return Sibling(w, -1);
        case QW_TOP:
            return w->children.empty() ? NULLHANDLE : w->children.front()->handle;
        case QW_BOTTOM:
            return w->children.empty() ? NULLHANDLE : w->children.back()->handle;
        case QW_OWNER:
            return wm.table.Find(w->owner) ? w->owner : NULLHANDLE;
        case QW_PARENT:
            return HandleOf(w->parent);
        default:
            return Fail<HWND>(PMERR_PARAMETER_OUT_OF_RANGE, NULLHANDLE);
    }
}

BOOL WinSetOwner(HWND hwnd, HWND hwndNewOwner) {
    auto& wm = WindowManager::Get();
    std::lock_guard lock(wm.lock);
    Window* w = wm.Resolve(hwnd);
    if (w == nullptr || w->thread == nullptr) return w ? Fail<BOOL>(PMERR_INVALID_HWND, FALSE) : FALSE;
    Window* owner = hwndNewOwner != NULLHANDLE ? wm.Resolve(hwndNewOwner) : nullptr;
    if (hwndNewOwner != NULLHANDLE && owner == nullptr) return FALSE;
    if (owner != nullptr) owner->hasOwned = true;
    w->owner = hwndNewOwner;
    return TRUE;
}

BOOL WinSetParent(HWND hwnd, HWND hwndNewParent, BOOL) {
    auto& wm = WindowManager::Get();
    std::lock_guard lock(wm.lock);
    Window* w = wm.Resolve(hwnd);
    Window* parent = w ? wm.Resolve(hwndNewParent) : nullptr;
    if (w == nullptr || parent == nullptr) return FALSE;
    if (w->thread == nullptr) return Fail<BOOL>(PMERR_INVALID_HWND, FALSE);
    for (const Window* p = parent; p != nullptr; p = p->parent) {
        if (p == w) return Fail<BOOL>(PMERR_INVALID_PARAMETERS, FALSE);
    }
    if (w->parent == wm.desktop || parent == wm.desktop) NoteScreenChange(hwnd, ScreenChange::Restacked);
    std::erase(w->parent->children, w);
    parent->children.insert(parent->children.begin(), w);
    w->parent = parent;
    return TRUE;
}

BOOL WinIsChild(HWND hwnd, HWND hwndParent) {
    auto& wm = WindowManager::Get();
    std::lock_guard lock(wm.lock);
    const Window* w = wm.Resolve(hwnd);
    for (; w != nullptr; w = w->parent) {
        if (w->handle == hwndParent) return TRUE;
    }
    return FALSE;
}

HWND WinWindowFromID(HWND hwndParent, ULONG id) {
    auto& wm = WindowManager::Get();
    std::lock_guard lock(wm.lock);
    const Window* parent = wm.Resolve(hwndParent);
    if (parent == nullptr) return NULLHANDLE;
    for (const Window* child : parent->children) {
        if (child->id == id) return child->handle;
    }
    return NULLHANDLE;
}

HENUM WinBeginEnumWindows(HWND hwnd) {
    if (hwnd == HWND_DESKTOP) JoinDisplayIfAsked();
    auto& wm = WindowManager::Get();
    std::lock_guard lock(wm.lock);
    const Window* w = wm.Resolve(hwnd);
    if (w == nullptr) return NULLHANDLE;
    std::vector<HWND> handles;
    handles.reserve(w->children.size());
    for (const Window* child : w->children) handles.push_back(child->handle);
    // Handed out back to front, so the topmost child goes last into the list.
    std::reverse(handles.begin(), handles.end());
    const HENUM henum = wm.nextEnum++;
    wm.enumerations[henum] = std::move(handles);
    return henum;
}

HWND WinGetNextWindow(HENUM henum) {
    auto& wm = WindowManager::Get();
    std::lock_guard lock(wm.lock);
    const auto it = wm.enumerations.find(henum);
    if (it == wm.enumerations.end()) return Fail<HWND>(PMERR_INVALID_HENUM, NULLHANDLE);
    auto& remaining = it->second;
    while (!remaining.empty()) {
        const HWND next = remaining.back();
        remaining.pop_back();
        if (wm.table.Find(next) != nullptr) return next;
    }
    return NULLHANDLE;
}

BOOL WinEndEnumWindows(HENUM henum) {
    auto& wm = WindowManager::Get();
    std::lock_guard lock(wm.lock);
    return wm.enumerations.erase(henum) > 0 ? TRUE : Fail<BOOL>(PMERR_INVALID_HENUM, FALSE);
}

ULONG WinQueryWindowModel(HWND hwnd) {
    return WindowManager::Get().table.Find(hwnd) ? PM_MODEL_32BIT
                                                 : Fail<ULONG>(PMERR_INVALID_HWND, PM_MODEL_16BIT);
}
