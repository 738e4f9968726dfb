#include "win/PresParamSearch.h"

#include "win/WindowManager.h"

namespace platform::win {
namespace {

// Longer chains than this can only be owner loops (a window owning its own owner).
constexpr int kMaxChain = 256;

bool IsRoot(const WindowManager& wm, const Window* w) {
    return w == nullptr || w == wm.desktop || w == wm.object;
}

const Window* NextUp(const WindowManager& wm, const Window* w) {
    if (w->owner != NULLHANDLE) {
        const Window* owner = wm.table.Find(w->owner);
        if (owner != nullptr && !owner->destroyed) return owner;
    }
    return w->parent;
}

bool Inherits(const WindowManager& wm, const Window* w, const Window* source, ULONG id) {
    if (w->presParams.Find(id) != nullptr) return false;
    const Window* up = NextUp(wm, w);
    for (int step = 0; step < kMaxChain && !IsRoot(wm, up); ++step, up = NextUp(wm, up)) {
        if (up == source) return true;
        if (up->presParams.Find(id) != nullptr) return false;
    }
    return false;
}

void CollectInheriting(const WindowManager& wm, const Window* w, const Window* source, ULONG id,
                       std::vector<HWND>& out) {
    for (const Window* child : w->children) {
        if (child != source && Inherits(wm, child, source, id)) out.push_back(child->handle);
        CollectInheriting(wm, child, source, id, out);
    }
}

}  // namespace

bool LookUpPresParam(const WindowManager& wm, const Window* w, ULONG id1, ULONG id2, bool inherit,
                     FoundPresParam& found) {
    for (int step = 0; step < kMaxChain && !IsRoot(wm, w); ++step, w = NextUp(wm, w)) {
        for (ULONG id : {id1, id2}) {
            const std::vector<BYTE>* value = id != 0 ? w->presParams.Find(id) : nullptr;
            if (value == nullptr) continue;
            found = FoundPresParam{id, *value};
            return true;
        }
        if (!inherit) break;
    }
    return false;
}

std::vector<HWND> WindowsInheriting(const WindowManager& wm, const Window* source, ULONG id) {
    std::vector<HWND> out;
    // Only a window whose parent or owner chain passes through the source can inherit from it: a source
    // without children that never owned a window (a flyover, a button) has no inheritors to look for.
    if (source->children.empty() && !source->hasOwned) return out;
    CollectInheriting(wm, wm.desktop, source, id, out);
    CollectInheriting(wm, wm.object, source, id, out);
    return out;
}

}  // namespace platform::win
