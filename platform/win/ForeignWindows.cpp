#include "win/ForeignWindows.h"

#include "platform/win_foreign.h"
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
    return true;
}

bool IsForeignWindow(HWND hwnd) {
    auto& wm = WindowManager::Get();
    std::lock_guard lock(wm.lock);
    const Window* w = wm.Resolve(hwnd);
    return w != nullptr && w->foreign != nullptr;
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
