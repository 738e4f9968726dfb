// Plain answers (win_foreign.h): classes whose windows answer some messages on the sender's thread, and
// what those answers may read of a window.
#include "platform/win_foreign.h"
#include "win/Window.h"
#include "win/WindowClass.h"
#include "win/WindowManager.h"
#include "win/WindowText.h"

namespace platform::win {

bool SetPlainAnswers(PCSZ className, PlainAnswers answers) {
    if (className == nullptr) return false;
    auto& wm = WindowManager::Get();
    std::lock_guard lock(wm.lock);
    const auto it = wm.classes.find(className);
    if (it == wm.classes.end()) return false;
    it->second->plainAnswers = answers;
    return true;
}

std::uintptr_t PlainWindowView::Word(LONG index) const {
    if (index < 0 || index % 4 != 0 || ULONG(index) + 4 > window_.cbWords) return 0;
    return window_.words[index / 4].load(std::memory_order_relaxed);
}

MRESULT PlainWindowView::DefaultQueryWindowParams(MPARAM mp1) const {
    const auto wp = static_cast<PWNDPARAMS>(mp1);
    return wp != nullptr ? QueryWindowParams(window_, wp) : nullptr;
}

}  // namespace platform::win
