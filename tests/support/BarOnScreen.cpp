#include "BarOnScreen.h"

#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include "platform/prf.h"

namespace {

// The indicator is a line a few pixels wide; the bar is thicker than this on both sides.
constexpr int kThickerThanIndicator = 8;

int IgnoreError(Display*, XErrorEvent*) {
    return 0;
}

std::vector<Window> Children(Display* peer, Window window) {
    Window root = None, parent = None, *children = nullptr;
    unsigned int count = 0;
    std::vector<Window> list;
    if (XQueryTree(peer, window, &root, &parent, &children, &count) != 0)
        list.assign(children, children + count);
    if (children) XFree(children);
    return list;
}

bool Named(Display* peer, Window window, const std::string& name) {
    char* title = nullptr;
    const bool named = XFetchName(peer, window, &title) != 0 && title != nullptr && name == title;
    if (title) XFree(title);
    return named;
}

}  // namespace

// The bar makes and destroys windows while a test looks: a window gone between the listing and the look at
// it is skipped, its error ignored.
std::vector<ScreenArea> ShownPanels(Display* peer) {
    const auto previous = XSetErrorHandler(IgnoreError);
    std::vector<ScreenArea> panels;
    for (Window child : Children(peer, DefaultRootWindow(peer))) {
        XWindowAttributes a{};
        if (!XGetWindowAttributes(peer, child, &a)) continue;
        if (a.override_redirect && a.map_state == IsViewable && a.width > kThickerThanIndicator &&
            a.height > kThickerThanIndicator)
            panels.push_back(ScreenArea{a.x, a.y, a.width, a.height});
    }
    XSync(peer, False);
    XSetErrorHandler(previous);
    return panels;
}

std::optional<ScreenArea> PanelAt(Display* peer, int x, int y) {
    for (const ScreenArea& panel : ShownPanels(peer))
        if (panel.Contains(x, y)) return panel;
    return std::nullopt;
}

bool DrawnAt(Display* peer, int x, int y) {
    XImage* image = XGetImage(peer, DefaultRootWindow(peer), x, y, 1, 1, AllPlanes, ZPixmap);
    if (image == nullptr) return false;
    const bool drawn = (XGetPixel(image, 0, 0) & 0xFFFFFF) != 0;
    XDestroyImage(image);
    return drawn;
}

bool WindowNamed(Display* peer, const std::string& name) {
    for (Window top : Children(peer, DefaultRootWindow(peer))) {
        if (Named(peer, top, name)) return true;
        for (Window child : Children(peer, top))
            if (Named(peer, child, name)) return true;
    }
    return false;
}

void MovePointer(Display* peer, int x, int y) {
    XTestFakeMotionEvent(peer, DefaultScreen(peer), x, y, CurrentTime);
    XFlush(peer);
}

bool ProfileHoldsBarSettings(const std::string& profileFile) {
    PrfSetUserProfilePath(profileFile.c_str());
    ULONG size = 0;
    const bool holds =
        PrfQueryProfileSize(HINI_USERPROFILE, "Dravlen_KVW", "taskListLocation", &size) && size == 4;
    PrfSetUserProfilePath(nullptr);
    return holds;
}
