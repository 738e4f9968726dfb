#include "native/Atoms.h"

#include <array>

namespace platform::native {
namespace {

constexpr std::array<const char*, 25> kNames{
    "_NET_SUPPORTED",
    "_NET_CLIENT_LIST",
    "_NET_CLIENT_LIST_STACKING",
    "_NET_ACTIVE_WINDOW",
    "_NET_CLOSE_WINDOW",
    "_NET_WM_NAME",
    "_NET_WM_ICON",
    "_NET_WM_PID",
    "_NET_WM_STATE",
    "_NET_WM_STATE_HIDDEN",
    "_NET_WM_STATE_MAXIMIZED_VERT",
    "_NET_WM_STATE_MAXIMIZED_HORZ",
    "_NET_WM_STATE_SKIP_TASKBAR",
    "_NET_WM_WINDOW_TYPE",
    "_NET_WM_WINDOW_TYPE_DOCK",
    "_NET_WM_WINDOW_TYPE_DESKTOP",
    "_NET_WM_WINDOW_TYPE_TOOLBAR",
    "_NET_WM_WINDOW_TYPE_MENU",
    "_NET_WM_WINDOW_TYPE_SPLASH",
    "UTF8_STRING",
    "WM_NAME",
    "WM_STATE",
    "WM_PROTOCOLS",
    "WM_DELETE_WINDOW",
    "_DRAVLEN_OWN",
};
static_assert(sizeof(Atoms) == kNames.size() * sizeof(Atom), "one name per atom, in the fields' order");

}  // namespace

Atoms::Atoms(Display* display) {
    std::array<Atom, kNames.size()> atoms{};
    XInternAtoms(display, const_cast<char**>(kNames.data()), static_cast<int>(kNames.size()), False,
                 atoms.data());
    Atom* fields = &netSupported;
    for (std::size_t i = 0; i < atoms.size(); ++i) fields[i] = atoms[i];
}

}  // namespace platform::native
