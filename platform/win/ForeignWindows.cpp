#include "win/ForeignWindows.h"

#include <algorithm>

#include "platform/win_foreign.h"
#include "platform/win_screenwatch.h"
#include "win/WindowManager.h"

namespace platform::win {
namespace {

thread_local int mirrorDepth = 0;

}  // namespace

bool SetForeignWindow(HWND hwnd, ForeignWindow* foreign) {
    auto& wm = WindowManager::Get();
    std::lock_guard lock(wm.lock);
    Window* w = wm.Resolve(hwnd);
    if (w == nullptr) return false;
    w->foreign = foreign;
    NoteScreenChange(hwnd, ScreenChange::Restacked);
    return true;
}

bool IsForeignWindow(HWND hwnd) {
    auto& wm = WindowManager::Get();
    std::lock_guard lock(wm.lock);
    const Window* w = wm.Resolve(hwnd);
    return w != nullptr && w->foreign != nullptr;
}

NotedTopLevels OwnTopLevelsOf(std::span<const HWND> noted) {
    auto& wm = WindowManager::Get();
    std::lock_guard lock(wm.lock);
    NotedTopLevels found;
    for (const HWND hwnd : noted) {
        Window* w = wm.table.Find(hwnd);
        const Window* top = w != nullptr ? wm.TopLevelOf(w) : nullptr;
        if (top == nullptr || top->foreign != nullptr) {
            found.gone.push_back(hwnd);
            continue;
        }
        found.windows.push_back({top->handle, wm.IsShowing(top)});
    }
    const auto byHandle = [](const OwnTopLevel& a, const OwnTopLevel& b) { return a.hwnd < b.hwnd; };
    const auto sameHandle = [](const OwnTopLevel& a, const OwnTopLevel& b) { return a.hwnd == b.hwnd; };
    std::sort(found.windows.begin(), found.windows.end(), byHandle);
    found.windows.erase(std::unique(found.windows.begin(), found.windows.end(), sameHandle),
                        found.windows.end());
    return found;
}

std::vector<OwnTopLevel> OwnTopLevelWindows() {
    auto& wm = WindowManager::Get();
    std::lock_guard lock(wm.lock);
    std::vector<OwnTopLevel> windows;
    windows.reserve(wm.desktop->children.size());
    for (const Window* child : wm.desktop->children)
        if (child->foreign == nullptr) windows.push_back({child->handle, wm.IsShowing(child)});
    return windows;
}

MirrorForeignState::MirrorForeignState() {
    ++mirrorDepth;
}

MirrorForeignState::~MirrorForeignState() {
    --mirrorDepth;
}

ForeignWindow* ForeignWindowToAsk(HWND hwnd) {
    if (mirrorDepth > 0) return nullptr;
    auto& wm = WindowManager::Get();
    std::lock_guard lock(wm.lock);
    const Window* w = wm.table.Find(hwnd);
    return w != nullptr ? w->foreign : nullptr;
}

}  // namespace platform::win
