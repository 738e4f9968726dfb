#include "wayland/LayerWindows.h"

#include <algorithm>
#include <set>
#include <string>

#include "platform/gpi_surface.h"
#include "platform/win_foreign.h"
#include "platform/win_system.h"
#include "wayland/EdgeStrip.h"
#include "wayland/OutsideClick.h"

namespace platform::wayland {
namespace {

// The windows are opaque: what a window did not draw shows its surface's black, not what lies beneath.
constexpr std::uint32_t kOpaque = 0xff000000;
// The compositor answers each layer surface made or taken down with a configure of every layer surface
// on the output: a pass makes or takes down at most this many surfaces, and the next pass waits until those
// answers are read, so that they fit in the connection's buffers (sway drops a client whose events it
// cannot send).
constexpr int kSurfacesPerPass = 8;

std::vector<HWND> OwnTopLevelWindows() {
    std::vector<HWND> windows;
    const HENUM henum = WinBeginEnumWindows(HWND_DESKTOP);
    while (const HWND hwnd = WinGetNextWindow(henum))
        if (!win::IsForeignWindow(hwnd)) windows.push_back(hwnd);
    WinEndEnumWindows(henum);
    return windows;
}

std::string WindowText(HWND hwnd) {
    char text[256] = "";
    WinQueryWindowText(hwnd, sizeof text, text);
    return text;
}

int ScreenWidth() {
    return static_cast<int>(WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN));
}

int ScreenHeight() {
    return static_cast<int>(WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN));
}

LayoutRect LayoutRectOf(const SWP& swp) {
    return {static_cast<int>(swp.x), static_cast<int>(ScreenHeight() - swp.y - swp.cy),
            static_cast<int>(swp.cx), static_cast<int>(swp.cy)};
}

bool ShowsSurface(const std::unique_ptr<LayerSurface>& surface) {
    return surface != nullptr && surface->Shown();
}

}  // namespace

LayerWindows::LayerWindows(const Globals& globals, PressSerial pressSerial)
    : globals_(globals), pressSerial_(std::move(pressSerial)) {}

std::vector<LayerWindows::Window> LayerWindows::Windows() const {
    std::vector<Window> windows;
    for (const HWND hwnd : OwnTopLevelWindows()) {
        SWP swp{};
        if (!WinQueryWindowPos(hwnd, &swp) || swp.cx <= 0 || swp.cy <= 0) continue;
        const WindowKind kind = KindOf(hwnd);
        windows.push_back({hwnd, LayoutRectOf(swp), WinIsWindowVisible(hwnd) && !(swp.fl & SWP_MINIMIZE),
                           kind, kind == WindowKind::Plain && ShowsAtAnEdge(hwnd)});
    }
    return windows;
}

void LayerWindows::Compare(std::span<const HWND> noted) {
    for (const win::OwnTopLevel& window : win::OwnTopLevelsOf(noted).windows) drawDue_.insert(window.hwnd);
    compareAgain_ = waiting_ = unfinished_ = false;
    madeThisPass_ = 0;
    const std::vector<Window> windows = Windows();
    HideStale(windows);
    std::vector<LayoutRect> shownRects;
    for (const Window& window : windows)
        if (window.shows) shownRects.push_back(window.rect);
    std::vector<HWND> live;
    for (const Window& window : windows) {
        live.push_back(window.hwnd);
        Shown& shown = shown_[window.hwnd];
        if (window.shows) {
            Show(window, shown);
        } else if (window.showsAtAnEdge && EdgeStripOf(window.rect, ScreenWidth(), ScreenHeight())) {
            Park(window, shown, FreeEdgeStripOf(window.rect, shownRects));
        } else {
            Hide(shown);
        }
    }
    Forget(live);
    HoldKeyboardForMenus();
}

// Takes down the popups that are to go (hidden or gone windows, popups whose parent hid, went or moved, or
// that moved), with every popup made on one of them, newest first: nested menus from the innermost out, as
// the compositor requires. Their parents are hidden after, by Compare (or Forget).
void LayerWindows::HideStale(const std::vector<Window>& windows) {
    std::set<HWND> stale;
    for (const auto& [hwnd, shown] : shown_) {
        if (!ShowsSurface(shown.window)) continue;
        const auto window = std::find_if(windows.begin(), windows.end(),
                                         [hwnd = hwnd](const Window& w) { return w.hwnd == hwnd; });
        if (window == windows.end() || Stale(*window, shown)) stale.insert(hwnd);
    }
    for (bool grew = true; grew;) {
        grew = false;
        for (const auto& [hwnd, shown] : shown_)
            if (ShowsSurface(shown.window) && shown.window->IsPopup() && stale.contains(shown.parent) &&
                stale.insert(hwnd).second)
                grew = true;
    }
    std::vector<Shown*> going;
    for (const HWND hwnd : stale) going.push_back(&shown_[hwnd]);
    std::sort(going.begin(), going.end(), [](const Shown* a, const Shown* b) {
        return a->window->Generation() > b->window->Generation();
    });
    for (Shown* shown : going) {
        if (!shown->window->IsPopup()) continue;
        shown->refused = shown->window->Refused();
        shown->window.reset();
    }
}

bool LayerWindows::Stale(const Window& window, const Shown& shown) const {
    if (!window.shows) return true;
    if (!shown.window->IsPopup()) return false;
    if (shown.window->Refused()) return true;
    const auto parent = shown_.find(shown.parent);
    if (parent == shown_.end() || !ShowsSurface(parent->second.window) ||
        parent->second.window->Generation() != shown.parentGeneration)
        return true;
    return !shown.window->Dismissed() && window.rect != shown.window->Rect();
}

void LayerWindows::Show(const Window& window, Shown& shown) {
    shown.kind = window.kind;
    if (!ShowsSurface(shown.window)) MakeSurface(window, shown);
    // A dismissed popup stays down until its window hides.
    if (shown.window == nullptr || shown.window->Dismissed()) return;
    if (shown.window->Pictured() && !drawDue_.contains(window.hwnd)) {
        shown.window->Place(window.rect);
        shown.window->Show(true);
        return;
    }
    Draw(window.hwnd, shown, window.rect);
    drawDue_.erase(window.hwnd);
}

// Counts a surface made or taken down in this pass; false, leaving it for a later pass, once the pass
// changed enough.
bool LayerWindows::MayChangeSurfaces() {
    if (madeThisPass_ >= kSurfacesPerPass) {
        unfinished_ = true;
        return false;
    }
    ++madeThisPass_;
    return true;
}

// A flyover or a menu is a popup of the surface its owner shows in (a menu opened from another menu, of
// that menu: the compositor wants nested grabs in a chain), once that surface has its first frame; a
// layer surface when that surface does not show, when the compositor refused the popup, or for a menu
// that no button press opened.
LayerWindows::Place LayerWindows::PlaceOf(const Window& window, const Shown& shown, HWND& parent) const {
    if (shown.refused || globals_.wmBase == nullptr) return Place::Layer;
    if (window.kind == WindowKind::Menu && !pressSerial_()) return Place::Layer;
    parent = window.kind == WindowKind::Menu ? TopmostMenu(window.hwnd) : NULLHANDLE;
    if (parent == NULLHANDLE) parent = OwnerTopLevelOf(window.hwnd);
    const auto it = shown_.find(parent);
    if (it == shown_.end() || !ShowsSurface(it->second.window) || it->second.window->Dismissed())
        return Place::Layer;
    return it->second.window->Mapped() ? Place::Popup : Place::Later;
}

HWND LayerWindows::TopmostMenu(HWND except) const {
    HWND topmost = NULLHANDLE;
    std::uint64_t newest = 0;
    for (const auto& [hwnd, shown] : shown_) {
        if (hwnd == except || shown.kind != WindowKind::Menu || !ShowsSurface(shown.window) ||
            shown.window->Dismissed() || shown.window->Generation() < newest)
            continue;
        topmost = hwnd;
        newest = shown.window->Generation();
    }
    return topmost;
}

void LayerWindows::MakeSurface(const Window& window, Shown& shown) {
    const HWND hwnd = window.hwnd;
    if (window.kind == WindowKind::Dialog || window.kind == WindowKind::Plain) {
        if (shown.window != nullptr || !MayChangeSurfaces()) return;
        shown.window = std::make_unique<LayerSurface>(globals_);
        // A dialog is a toplevel of the compositor's, closed as its title bar's close button does; the
        // bar family never takes the keyboard (the hot keys' hold aside).
        if (window.kind == WindowKind::Dialog)
            shown.window->MakeDialog([hwnd] { WinPostMsg(hwnd, WM_CLOSE, nullptr, nullptr); });
        return;
    }
    HWND parent = NULLHANDLE;
    const Place place = PlaceOf(window, shown, parent);
    if (place == Place::Later) {
        waiting_ = true;
        return;
    }
    if (place == Place::Layer && shown.window != nullptr && !shown.window->IsPopup()) return;
    if (!MayChangeSurfaces()) return;
    shown.window = std::make_unique<LayerSurface>(globals_);
    if (window.kind == WindowKind::Flyover) shown.window->PassPointer();
    if (place == Place::Layer) {
        if (window.kind == WindowKind::Menu) shown.window->SetKeyboard(LayerSurface::Keyboard::Exclusive);
        return;
    }
    const LayerSurface& parentSurface = *shown_[parent].window;
    shown.parent = parent;
    shown.parentGeneration = parentSurface.Generation();
    const bool menu = window.kind == WindowKind::Menu;
    if (menu) {
        // The keyboard is taken before the grab, which keeps it where it is.
        if (LayerSurface* holder = KeyboardHolderOf(parent))
            holder->SetKeyboard(LayerSurface::Keyboard::Exclusive);
    }
    const LayerSurface* self = shown.window.get();
    shown.window->MakePopup(parentSurface.AsParent(), menu ? pressSerial_() : std::nullopt,
                            [this, self, menu] { OnPopupDone(menu && !self->Refused()); });
}

void LayerWindows::Draw(HWND hwnd, Shown& shown, const LayoutRect& rect) {
    if (shown.kind == WindowKind::Dialog) shown.window->SetTitle(WindowText(hwnd));
    cairo_surface_t* surface = QueryWindowSurface(hwnd);
    if (surface == nullptr) return;
    shown.window->Place(rect);
    shown.window->Show(true);
    cairo_surface_flush(surface);
    // The window's surface and the buffer are both at the device scale: copied pixel for pixel.
    const int bufferWidth = shown.window->BufferWidth();
    const int width = std::min(bufferWidth, cairo_image_surface_get_width(surface));
    const int height = std::min(shown.window->BufferHeight(), cairo_image_surface_get_height(surface));
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    scratch_.assign(
        static_cast<std::size_t>(bufferWidth) * static_cast<std::size_t>(shown.window->BufferHeight()),
        kOpaque);
    for (int row = 0; row < height; ++row) {
        const auto* source =
            reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(row) * stride);
        std::uint32_t* target =
            &scratch_[static_cast<std::size_t>(row) * static_cast<std::size_t>(bufferWidth)];
        for (int column = 0; column < width; ++column) target[column] = source[column] | kOpaque;
    }
    cairo_surface_destroy(surface);
    shown.window->Update(scratch_);
}

void LayerWindows::Hide(Shown& shown) {
    shown.refused = false;
    if (shown.window == nullptr || shown.window->Surface() == nullptr) return;
    if (shown.window->IsPopup() || MayChangeSurfaces()) shown.window->Show(false);
}

// The hidden bar keeps its layer surface, clear, taking the pointer on its strip only: shown again, it is
// one commit of its picture.
void LayerWindows::Park(const Window& window, Shown& shown, std::optional<LayoutRect> strip) {
    shown.refused = false;
    shown.kind = window.kind;
    if (shown.window == nullptr || shown.window->IsPopup()) {
        if (!MayChangeSurfaces()) return;
        shown.window = std::make_unique<LayerSurface>(globals_);
    }
    shown.window->Park(window.rect, strip);
}

// A gone window's surface is taken down; a layer surface's waits for a pass that may change surfaces.
void LayerWindows::Forget(const std::vector<HWND>& live) {
    std::erase_if(drawDue_,
                  [&](HWND hwnd) { return std::find(live.begin(), live.end(), hwnd) == live.end(); });
    std::erase_if(shown_, [&](const auto& entry) {
        if (std::find(live.begin(), live.end(), entry.first) != live.end()) return false;
        const LayerSurface* surface = entry.second.window.get();
        return surface == nullptr || surface->Surface() == nullptr || surface->IsPopup() ||
               MayChangeSurfaces();
    });
}

// The layer surface that a menu (or the menu it was opened from) hangs from, the menu's own when it is one;
// none for a menu of a dialog, whose toplevel the compositor gives the keyboard.
LayerSurface* LayerWindows::KeyboardHolderOf(HWND menu) {
    for (HWND hwnd = menu; shown_.contains(hwnd);) {
        Shown& shown = shown_[hwnd];
        if (!ShowsSurface(shown.window) || shown.kind == WindowKind::Dialog) return nullptr;
        if (!shown.window->IsPopup()) return shown.window.get();
        hwnd = shown.parent;
    }
    return nullptr;
}

// While a menu of ours shows, the keyboard is ours, as X menus have it: what is typed (Escape closing the
// menu) reaches the menu, never the program with the focus. It is given back when no menu shows.
void LayerWindows::HoldKeyboardForMenus() {
    std::set<LayerSurface*> holders;
    for (const auto& [hwnd, shown] : shown_)
        if (shown.kind == WindowKind::Menu && ShowsSurface(shown.window) && !shown.window->Dismissed())
            holders.insert(KeyboardHolderOf(hwnd));
    for (auto& [hwnd, shown] : shown_) {
        if (!ShowsSurface(shown.window) || shown.window->IsPopup() || shown.kind == WindowKind::Dialog)
            continue;
        shown.window->SetKeyboard(holders.contains(shown.window.get()) ? LayerSurface::Keyboard::Exclusive
                                                                       : LayerSurface::Keyboard::None);
    }
}

// The compositor dismissed a popup (a menu, by a click on another program's window or on no window):
// the menu hears of a click outside it, as it would of one on X.
void LayerWindows::OnPopupDone(bool menuDismissed) {
    compareAgain_ = true;
    menuDismissed_ = menuDismissed_ || menuDismissed;
}

std::vector<LayoutRect> LayerWindows::OpenMenus() const {
    std::vector<LayoutRect> menus;
    for (const auto& [hwnd, shown] : shown_)
        if (shown.kind == WindowKind::Menu && ShowsSurface(shown.window))
            menus.push_back(shown.window->Placed());
    return menus;
}

void LayerWindows::Flush() {
    if (menuDismissed_) {
        menuDismissed_ = false;
        ClickOutsideMenus(OpenMenus());
    }
    if (compareAgain_) Compare();
    FlushSurfaces();
    if (!waiting_) return;
    Compare();
    FlushSurfaces();
}

void LayerWindows::FlushSurfaces() {
    for (auto& [hwnd, shown] : shown_) {
        if (shown.window) shown.window->Flush();
    }
}

void LayerWindows::Close() {
    std::vector<Shown*> open;
    for (auto& [hwnd, shown] : shown_)
        if (ShowsSurface(shown.window)) open.push_back(&shown);
    std::sort(open.begin(), open.end(), [](const Shown* a, const Shown* b) {
        return a->window->Generation() > b->window->Generation();
    });
    for (Shown* shown : open) shown->window.reset();
    shown_.clear();
}

std::vector<LayoutRect> LayerWindows::PointerTakingRects() const {
    std::vector<LayoutRect> rects;
    for (const auto& [hwnd, shown] : shown_)
        if (ShowsSurface(shown.window) && shown.kind != WindowKind::Flyover)
            rects.push_back(shown.window->Placed());
    return rects;
}

std::optional<LayoutRect> LayerWindows::RectOf(const wl_surface* surface) const {
    for (const auto& [hwnd, shown] : shown_) {
        if (shown.window != nullptr && shown.window->Surface() == surface) return shown.window->Placed();
    }
    return std::nullopt;
}

}  // namespace platform::wayland
