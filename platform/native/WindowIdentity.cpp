#include "native/WindowIdentity.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include <array>
#include <climits>
#include <mutex>
#include <string_view>

#include "platform/win.h"
#include "platform/win_frame.h"
#include "platform/win_menus.h"
#include "win/Window.h"
#include "win/WindowClass.h"
#include "win/WindowManager.h"

namespace platform::native {
namespace {

constexpr char kResourceName[] = "dravlen";
constexpr int kFormat32 = 32;

constexpr std::array<const char*, 7> kTypeNames{
    "_NET_WM_WINDOW_TYPE_NORMAL",     "_NET_WM_WINDOW_TYPE_DIALOG",  "_NET_WM_WINDOW_TYPE_UTILITY",
    "_NET_WM_WINDOW_TYPE_POPUP_MENU", "_NET_WM_WINDOW_TYPE_TOOLTIP", "_NET_WM_WINDOW_TYPE_DOCK",
    "_NET_WM_WINDOW_TYPE_DESKTOP",
};
static_assert(kTypeNames.size() == kOwnWindowTypes, "one atom per type, in the enumeration's order");

// The platform's public classes are numbered ("#1"); a window manager rule wants a name.
std::string ClassNameOf(const win::Window& w) {
    const std::string_view name = w.windowClass ? std::string_view(w.windowClass->name) : std::string_view();
    if (name == WC_MENU) return "Menu";
    if (name != WC_FRAME) return std::string(name);
    for (const win::Window* child : w.children)
        if (child->id.load() == FID_CLIENT && child->windowClass) return child->windowClass->name;
    return "Frame";
}

bool HasChild(const win::Window& w, ULONG id) {
    for (const win::Window* child : w.children)
        if (child->id.load() == id) return true;
    return false;
}

}  // namespace

OwnWindowFacts FactsOf(HWND hwnd) {
    auto& wm = win::WindowManager::Get();
    std::lock_guard lock(wm.lock);
    const win::Window* w = wm.table.Find(hwnd);
    if (w == nullptr) return {};
    OwnWindowFacts facts;
    facts.className = ClassNameOf(*w);
    // A window with a client is a frame, whatever its class (the Window List's own frame).
    facts.isFrame = (w->windowClass && (w->windowClass->style & CS_FRAME)) || HasChild(*w, FID_CLIENT);
    facts.isMenu = w->windowClass && w->windowClass->name == WC_MENU;
    facts.managed = HasChild(*w, FID_TITLEBAR);
    const ULONG style = w->style.load();
    facts.sizable = (style & FS_SIZEBORDER) != 0;
    facts.dialogBorder = (style & FS_DLGBORDER) != 0;
    facts.coversScreen = wm.desktop && w->x <= 0 && w->y <= 0 && w->x + w->cx >= wm.desktop->cx &&
                         w->y + w->cy >= wm.desktop->cy;
    const win::Window* owner = w->owner != NULLHANDLE ? wm.table.Find(w->owner) : nullptr;
    if (owner != nullptr) owner = wm.TopLevelOf(const_cast<win::Window*>(owner));
    facts.ownerTopLevel = owner != nullptr && owner != w ? owner->handle : NULLHANDLE;
    return facts;
}

OwnWindowType TypeOf(const OwnWindowFacts& facts) {
    if (facts.managed)
        return facts.ownerTopLevel != NULLHANDLE || facts.dialogBorder ? OwnWindowType::Dialog
                                                                       : OwnWindowType::Normal;
    if (facts.isMenu) return OwnWindowType::PopupMenu;
    if (facts.isFrame) return OwnWindowType::Utility;
    if (facts.ownerTopLevel != NULLHANDLE) return OwnWindowType::Tooltip;
    return facts.coversScreen ? OwnWindowType::Desktop : OwnWindowType::Dock;
}

bool MadeAtCreation(const OwnWindowFacts& facts) {
    return !facts.isFrame && !facts.isMenu && facts.ownerTopLevel == NULLHANDLE;
}

WindowIdentity::WindowIdentity(Display* display) : display_(display) {
    windowType_ = XInternAtom(display, "_NET_WM_WINDOW_TYPE", False);
    pid_ = XInternAtom(display, "_NET_WM_PID", False);
    XInternAtoms(display, const_cast<char**>(kTypeNames.data()), static_cast<int>(kTypeNames.size()), False,
                 types_.data());
}

void WindowIdentity::Describe(Window window, const OwnWindowFacts& facts) const {
    std::string className = facts.className;
    std::string resourceName = kResourceName;
    XClassHint hint{resourceName.data(), className.data()};
    XSetClassHint(display_, window, &hint);
    const long pid = getpid();
    XChangeProperty(display_, window, pid_, XA_CARDINAL, kFormat32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&pid), 1);
    char host[HOST_NAME_MAX + 1] = "";
    gethostname(host, sizeof host - 1);
    char* hostList[] = {host};
    XTextProperty machine{};
    if (XStringListToTextProperty(hostList, 1, &machine)) {
        XSetWMClientMachine(display_, window, &machine);
        XFree(machine.value);
    }
    const long type = static_cast<long>(types_[static_cast<std::size_t>(TypeOf(facts))]);
    XChangeProperty(display_, window, windowType_, XA_ATOM, kFormat32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&type), 1);
}

}  // namespace platform::native
