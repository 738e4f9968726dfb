#include "native/OwnWindows.h"

#include <X11/Xutil.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "native/ManagedWindow.h"
#include "native/ScreenArea.h"
#include "native/WindowIdentity.h"
#include "platform/gpi_surface.h"
#include "platform/win.h"
#include "platform/win_foreign.h"
#include "platform/win_inputstream.h"
#include "platform/win_screenwatch.h"
#include "platform/win_system.h"
#include "present/X11Input.h"

namespace platform::native {
namespace {

constexpr int kPixelDepth = 24;
constexpr int kBitsPerPixel = 32;
// Rows are compared and put in bands of this height.
constexpr LONG kBandRows = 32;
// The pointer crossing into or out of one of ours feeds its position: a warp makes no raw motion. Every
// window is drawn again where it was exposed: the X server keeps no contents of a covered part.
constexpr long kUnmanagedMask = PointerMotionMask | ButtonPressMask | ButtonReleaseMask | KeyPressMask |
                                KeyReleaseMask | EnterWindowMask | LeaveWindowMask | ExposureMask;
// A managed window also hears where the window manager put it.
constexpr long kManagedMask = kUnmanagedMask | StructureNotifyMask;

}  // namespace

OwnWindows::OwnWindows(Display* display, const Atoms& atoms)
    : display_(display),
      atoms_(atoms),
      identity_(display),
      gc_(XCreateGC(display, DefaultRootWindow(display), 0, nullptr)),
      changesFd_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
    win::WatchScreen(changesFd_);
}

void OwnWindows::Close(bool lost) {
    if (changesFd_ >= 0) {
        win::UnwatchScreen(changesFd_);
        close(changesFd_);
        changesFd_ = -1;
    }
    if (!lost) {
        for (const auto& [hwnd, shown] : shown_) Destroy(shown);
        XFreeGC(display_, gc_);
    }
    shown_.clear();
}

// Re-armed first: a change made while comparing wakes the X thread again. The first look takes in every
// window, the ones made before the X thread watched too.
void OwnWindows::Refresh() {
    win::ScreenChanges changes = win::ScreenChangesSeen(changesFd_);
    if (!lookedOnce_) {
        for (const win::OwnTopLevel& window : win::OwnTopLevelWindows())
            changes.windows.push_back(window.hwnd);
        changes.restacked = lookedOnce_ = true;
    }
    Compare(changes);
}

// Only the windows noted since the last look are compared; the order of the mapped ones is read again when
// it or which of them show may have changed.
void OwnWindows::Compare(const win::ScreenChanges& changes) {
    // The proxies of the real clients are foreign windows and never become X windows of ours.
    const win::NotedTopLevels noted = win::OwnTopLevelsOf(changes.windows);
    Forget(noted.gone);
    bool mappingChanged = false;
    for (const auto& [hwnd, showing] : noted.windows) mappingChanged |= CompareWindow(hwnd, showing);
    LinkOwners();
    if (changes.restacked || mappingChanged) {
        const std::vector<HWND> visible = MappedTopFirst();
        Restack(visible);
        HoldKeyboardForMenus(visible);
    }
    XFlush(display_);
}

// Brings one window's X window up to date; true when it was mapped or unmapped.
bool OwnWindows::CompareWindow(HWND hwnd, bool showing) {
    SWP swp{};
    const bool shows =
        showing && WinQueryWindowPos(hwnd, &swp) && !(swp.fl & SWP_MINIMIZE) && swp.cx > 0 && swp.cy > 0;
    if (!shows && WaitsForFirstShow(hwnd)) return false;
    Shown& shown = shown_[hwnd];
    if (shows) {
        Place(hwnd, shown, swp);
    } else if (shown.window == 0) {
        Create(hwnd, shown, swp, RootXOf(swp.x), RootTopOf(swp.y, swp.cy));
    }
    if (shown.managed && !shown.ownerLinked) unlinked_.insert(hwnd);
    // Drawn into its picture before it is mapped: it appears whole.
    if (shows) Draw(hwnd, shown);
    return Show(shown, shows);
}

// Our mapped X windows' platform windows, from the top of the z-order down.
std::vector<HWND> OwnWindows::MappedTopFirst() const {
    std::vector<HWND> mapped;
    for (const win::OwnTopLevel& window : win::OwnTopLevelWindows()) {
        const auto it = shown_.find(window.hwnd);
        if (window.showing && it != shown_.end() && it->second.mapped) mapped.push_back(window.hwnd);
    }
    return mapped;
}

// Whether a hidden window has no X window until it first shows: a frame, a menu or an owned window. The
// answer is kept, so that each of the flyovers made at a show of the bar is looked at once; a window made
// before it was known to be a frame (its client came after it) gives back the X window made too early.
bool OwnWindows::WaitsForFirstShow(HWND hwnd) {
    const auto it = shown_.find(hwnd);
    if (it != shown_.end() && it->second.shownOnce) return false;
    if (it == shown_.end() && waiting_.contains(hwnd)) return true;
    if (MadeAtCreation(FactsOf(hwnd))) return false;
    if (it != shown_.end()) Destroy(shown_.extract(it).mapped());
    waiting_.insert(hwnd);
    return true;
}

void OwnWindows::Place(HWND hwnd, Shown& shown, const SWP& swp) {
    const LONG left = RootXOf(swp.x), top = RootTopOf(swp.y, swp.cy);
    const LONG cx = RootPixels(swp.cx), cy = RootPixels(swp.cy);
    // A frame can show before its title bar is made: its X window is made anew, managed, once it has one.
    if (shown.window != 0 && WantsManaging(hwnd) != shown.managed) {
        Destroy(shown);
        shown = Shown{};
    }
    if (shown.window == 0) {
        Create(hwnd, shown, swp, left, top);
        return;
    }
    if (left == shown.x && top == shown.y && cx == shown.cx && cy == shown.cy) {
        if (shown.managed) Retitle(hwnd, shown);
        return;
    }
    if (shown.managed && (cx != shown.cx || cy != shown.cy))
        SetManagedSize(display_, shown.window, cx, cy, FactsOf(hwnd).sizable);
    XMoveResizeWindow(display_, shown.window, static_cast<int>(left), static_cast<int>(top),
                      static_cast<unsigned>(cx), static_cast<unsigned>(cy));
    const bool sized = cx != shown.cx || cy != shown.cy;
    shown.x = left, shown.y = top, shown.cx = cx, shown.cy = cy;
    if (sized) NewPicture(shown);
    if (shown.managed) Retitle(hwnd, shown);
}

// A hidden window is made at its place (at least one pixel large; root pixels, the device scale times the
// window's) and unmapped. A managed window opens on
// the screen (the platform's: the chosen monitor): one placed partly off it is moved on, and the frame
// follows.
void OwnWindows::Create(HWND hwnd, Shown& shown, const SWP& swp, LONG left, LONG top) {
    const OwnWindowFacts facts = FactsOf(hwnd);
    shown.managed = facts.managed;
    shown.menu = facts.isMenu;
    const LONG cx = RootPixels(std::max<LONG>(swp.cx, 1)), cy = RootPixels(std::max<LONG>(swp.cy, 1));
    LONG x = left, y = top;
    if (shown.managed) {
        const RootRectangle screen = ScreenArea();
        x = std::clamp<LONG>(x, screen.x, screen.x + std::max<LONG>(screen.width - cx, 0));
        y = std::clamp<LONG>(y, screen.y, screen.y + std::max<LONG>(screen.height - cy, 0));
    }
    XSetWindowAttributes attributes{};
    attributes.override_redirect = shown.managed ? False : True;
    attributes.event_mask = shown.managed ? kManagedMask : kUnmanagedMask;
    shown.window =
        XCreateWindow(display_, DefaultRootWindow(display_), static_cast<int>(x), static_cast<int>(y),
                      static_cast<unsigned>(cx), static_cast<unsigned>(cy), 0, CopyFromParent, InputOutput,
                      CopyFromParent, CWOverrideRedirect | CWEventMask, &attributes);
    shown.x = x, shown.y = y, shown.cx = cx, shown.cy = cy;
    NewPicture(shown);
    MarkOwn(display_, atoms_, shown.window);
    identity_.Describe(shown.window, facts);
    if (!shown.managed) return;
    DescribeManaged(display_, atoms_, shown.window);
    SetManagedSize(display_, shown.window, cx, cy, facts.sizable);
    Retitle(hwnd, shown);
    if (x != left || y != top)
        WinSetWindowPos(hwnd, NULLHANDLE, ScreenXOf(x), ScreenYOf(y, LogicalPixels(cy)), 0, 0, SWP_MOVE);
}

void OwnWindows::LinkOwners() {
    for (auto it = unlinked_.begin(); it != unlinked_.end();) {
        const auto found = shown_.find(*it);
        if (found != shown_.end()) LinkOwner(found->first, found->second);
        if (found == shown_.end() || found->second.ownerLinked)
            it = unlinked_.erase(it);
        else
            ++it;
    }
}

// A dialog is transient for its owner's X window, which may be made after it in the same comparison.
void OwnWindows::LinkOwner(HWND hwnd, Shown& shown) {
    const OwnWindowFacts facts = FactsOf(hwnd);
    const auto owner = shown_.find(facts.ownerTopLevel);
    shown.ownerLinked =
        facts.ownerTopLevel == NULLHANDLE || (owner != shown_.end() && owner->second.window != 0);
    if (owner != shown_.end() && owner->second.window != 0)
        XSetTransientForHint(display_, shown.window, owner->second.window);
}

void OwnWindows::Retitle(HWND hwnd, Shown& shown) {
    std::string title = FrameTitle(hwnd);
    if (title == shown.title) return;
    SetManagedTitle(display_, atoms_, shown.window, title);
    shown.title = std::move(title);
}

// The window manager placed or sized a managed window: the frame follows, y flipped. What this side asked
// for comes back too and changes nothing.
void OwnWindows::Mirror(HWND hwnd, Shown& shown, const XConfigureEvent& event) {
    int x = 0, y = 0;
    Window child = None;
    if (!XTranslateCoordinates(display_, shown.window, DefaultRootWindow(display_), 0, 0, &x, &y, &child))
        return;
    if (x == shown.x && y == shown.y && event.width == shown.cx && event.height == shown.cy) return;
    const bool sized = event.width != shown.cx || event.height != shown.cy;
    shown.x = x, shown.y = y, shown.cx = event.width, shown.cy = event.height;
    if (sized) NewPicture(shown);
    const LONG cx = LogicalPixels(event.width), cy = LogicalPixels(event.height);
    WinSetWindowPos(hwnd, NULLHANDLE, ScreenXOf(x), ScreenYOf(y, cy), cx, cy, SWP_MOVE | SWP_SIZE);
}

bool OwnWindows::Show(Shown& shown, bool visible) {
    if (visible == shown.mapped) return false;
    if (visible && shown.managed) {
        XMapWindow(display_, shown.window);
    } else if (visible) {
        XMapRaised(display_, shown.window);
    } else {
        // The picture stays on the server: shown again, the window puts only what changed meanwhile.
        XUnmapWindow(display_, shown.window);
    }
    shown.mapped = visible;
    shown.shownOnce = shown.shownOnce || visible;
    return true;
}

void OwnWindows::Destroy(const Shown& shown) {
    XDestroyWindow(display_, shown.window);
    if (shown.picture != 0) XFreePixmap(display_, shown.picture);
}

// Copies the window's surface and puts the bands of rows that differ from what the X window shows.
void OwnWindows::Draw(HWND hwnd, Shown& shown) {
    cairo_surface_t* surface = QueryWindowSurface(hwnd);
    if (surface == nullptr) return;
    cairo_surface_flush(surface);
    const LONG width = std::min<LONG>(shown.cx, cairo_image_surface_get_width(surface));
    const LONG height = std::min<LONG>(shown.cy, cairo_image_surface_get_height(surface));
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const bool fresh = shown.pixels.empty();
    if (fresh) shown.pixels.assign(static_cast<std::size_t>(shown.cx * shown.cy), 0);
    const std::size_t rowBytes = static_cast<std::size_t>(width) * sizeof(std::uint32_t);
    for (LONG band = 0; band < height; band += kBandRows) {
        const LONG rows = std::min(kBandRows, height - band);
        bool changed = fresh;
        for (LONG row = band; row < band + rows; ++row) {
            std::uint32_t* target = &shown.pixels[static_cast<std::size_t>(row * shown.cx)];
            const unsigned char* source = data + row * stride;
            if (std::memcmp(target, source, rowBytes) == 0) continue;
            std::memcpy(target, source, rowBytes);
            changed = true;
        }
        if (changed) PutRows(shown, band, rows);
    }
    cairo_surface_destroy(surface);
}

void OwnWindows::PutRows(Shown& shown, LONG top, LONG rows) {
    XImage* image =
        XCreateImage(display_, DefaultVisual(display_, DefaultScreen(display_)), kPixelDepth, ZPixmap, 0,
                     reinterpret_cast<char*>(shown.pixels.data()), static_cast<unsigned>(shown.cx),
                     static_cast<unsigned>(shown.cy), kBitsPerPixel, 0);
    if (image == nullptr) return;
    image->byte_order = LSBFirst;
    XPutImage(display_, shown.picture, gc_, image, 0, static_cast<int>(top), 0, static_cast<int>(top),
              static_cast<unsigned>(shown.cx), static_cast<unsigned>(rows));
    image->data = nullptr;  // the pixels are the record's
    XDestroyImage(image);
    if (shown.mapped)
        XClearArea(display_, shown.window, 0, static_cast<int>(top), static_cast<unsigned>(shown.cx),
                   static_cast<unsigned>(rows), False);
}

// Our shown override-redirect windows above every client, in the platform's order among themselves, sent
// only when that order changed (a window raised that was already on top sends nothing); the window manager
// stacks the managed ones.
void OwnWindows::Restack(const std::vector<HWND>& topFirst) {
    std::vector<Window> order;
    for (const HWND hwnd : topFirst)
        if (!shown_.at(hwnd).managed) order.push_back(shown_.at(hwnd).window);
    if (order == stacked_) return;
    stacked_ = std::move(order);
    KeepAboveClients();
}

// A client raised or mapped may have gone above ours: they go back above every client.
void OwnWindows::KeepAboveClients() {
    if (stacked_.empty()) return;
    XRaiseWindow(display_, stacked_.front());
    if (stacked_.size() > 1) XRestackWindows(display_, stacked_.data(), static_cast<int>(stacked_.size()));
}

void OwnWindows::Forget(const std::vector<HWND>& gone) {
    for (const HWND hwnd : gone) {
        waiting_.erase(hwnd);
        unlinked_.erase(hwnd);
        const auto it = shown_.find(hwnd);
        if (it == shown_.end()) continue;
        Destroy(it->second);
        shown_.erase(it);
    }
}

// While a menu of ours shows, the keyboard is ours, as X menus have it: what is typed there (Escape
// closing the menu) goes to the menu and never to the program with the focus. The grab is taken on the first
// menu's X window (its keys come as that window's events) and given back when no menu shows; a grab window
// that is unmapped loses the grab by itself.
void OwnWindows::HoldKeyboardForMenus(const std::vector<HWND>& visible) {
    Window menu = 0;
    for (const HWND hwnd : visible)
        if (shown_.at(hwnd).menu) menu = shown_.at(hwnd).window;
    if (menu == 0) {
        if (keyboardHolder_ != 0) XUngrabKeyboard(display_, CurrentTime);
        keyboardHolder_ = 0;
        return;
    }
    if (keyboardHolder_ != 0 &&
        std::find(stacked_.begin(), stacked_.end(), keyboardHolder_) != stacked_.end())
        return;
    const int grabbed = XGrabKeyboard(display_, menu, False, GrabModeAsync, GrabModeAsync, CurrentTime);
    keyboardHolder_ = grabbed == GrabSuccess ? menu : 0;
}

// A picture of the window's size, to be put whole at the next draw. It starts black: at device scale 2 a
// managed window the window manager sized to an odd number of pixels has a row its surface does not cover.
void OwnWindows::NewPicture(Shown& shown) {
    if (shown.picture != 0) XFreePixmap(display_, shown.picture);
    shown.picture = XCreatePixmap(display_, shown.window, static_cast<unsigned>(shown.cx),
                                  static_cast<unsigned>(shown.cy), kPixelDepth);
    XFillRectangle(display_, shown.picture, gc_, 0, 0, static_cast<unsigned>(shown.cx),
                   static_cast<unsigned>(shown.cy));
    XSetWindowBackgroundPixmap(display_, shown.window, shown.picture);
    shown.pixels.clear();
}

HWND OwnWindows::WindowOf(Window window) const {
    for (const auto& [hwnd, shown] : shown_)
        if (shown.window == window) return hwnd;
    return NULLHANDLE;
}

bool OwnWindows::AnyPanelMapped() const {
    constexpr LONG kLineThickness = 9;  // a strip this thin along an edge only marks the edge
    const LONG thickness = RootPixels(kLineThickness);
    return std::any_of(shown_.begin(), shown_.end(), [thickness](const auto& entry) {
        const Shown& shown = entry.second;
        return shown.mapped && !shown.managed && shown.cx > thickness && shown.cy > thickness;
    });
}

bool OwnWindows::Handle(XEvent& event) {
    const auto it = std::find_if(shown_.begin(), shown_.end(),
                                 [&](const auto& entry) { return entry.second.window == event.xany.window; });
    if (it == shown_.end()) return false;
    Shown& shown = it->second;
    switch (event.type) {
        case Expose:  // the server paints an exposed part from the window's background pixmap
            return true;
        case ConfigureNotify:
            if (shown.managed) Mirror(it->first, shown, event.xconfigure);
            return true;
        case ClientMessage:
            if (IsDeleteRequest(event.xclient, atoms_)) WinPostMsg(it->first, WM_CLOSE, nullptr, nullptr);
            return true;
        default:
            return HandleInput(event);
    }
}

bool OwnWindows::HandleInput(XEvent& event) {
    switch (event.type) {
        case MotionNotify: {
            const POINTL at = ScreenPointOfRoot(event.xmotion.x_root, event.xmotion.y_root);
            InputStream::MovePointer(at.x, at.y);
            return true;
        }
        case EnterNotify:
        case LeaveNotify: {
            const POINTL at = ScreenPointOfRoot(event.xcrossing.x_root, event.xcrossing.y_root);
            InputStream::MovePointer(at.x, at.y);
            return true;
        }
        case ButtonPress:
        case ButtonRelease: {
            const ULONG button = present::ButtonFromX(event.xbutton.button);
            if (button == 0) return true;
            const POINTL at = ScreenPointOfRoot(event.xbutton.x_root, event.xbutton.y_root);
            InputStream::MovePointer(at.x, at.y);
            InputStream::Button(button, event.type == ButtonPress);
            return true;
        }
        case KeyPress:
        case KeyRelease:
            InputStream::Key(present::KeyFromX(event.xkey));
            return true;
        default:
            return false;
    }
}

}  // namespace platform::native
