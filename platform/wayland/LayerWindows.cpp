#include "wayland/LayerWindows.h"

#include <algorithm>
#include <string>

#include "platform/gpi_surface.h"
#include "platform/win_foreign.h"
#include "platform/win_system.h"

namespace platform::wayland {
namespace {

// The windows are opaque: what a window did not draw shows its surface's black, not what lies beneath.
constexpr std::uint32_t kOpaque = 0xff000000;
constexpr std::uint32_t kTransparent = 0;

std::vector<HWND> OwnTopLevelWindows() {
    std::vector<HWND> windows;
    const HENUM henum = WinBeginEnumWindows(HWND_DESKTOP);
    while (const HWND hwnd = WinGetNextWindow(henum))
        if (!win::IsForeignWindow(hwnd)) windows.push_back(hwnd);
    WinEndEnumWindows(henum);
    return windows;
}

// Dialogs and program frames have a title bar; the bar, its flyovers, the indicator, menus and the cycle
// window do not.
bool IsBarFamily(HWND hwnd) {
    return WinWindowFromID(hwnd, FID_TITLEBAR) == NULLHANDLE;
}

bool Overlap(const LayoutRect& a, const LayoutRect& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

std::string WindowText(HWND hwnd) {
    char text[256] = "";
    WinQueryWindowText(hwnd, sizeof text, text);
    return text;
}

LayoutRect LayoutRectOf(const SWP& swp) {
    const LONG screenHeight = WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN);
    return {static_cast<int>(swp.x), static_cast<int>(screenHeight - swp.y - swp.cy),
            static_cast<int>(swp.cx), static_cast<int>(swp.cy)};
}

}  // namespace

std::optional<LayoutRect> EdgeStripOf(const LayoutRect& rect, int screenWidth, int screenHeight) {
    struct Side {
        bool onEdge;
        int length;
        LayoutRect strip;
    };
    const int right = rect.left + rect.width, bottom = rect.top + rect.height;
    const Side sides[] = {
        {rect.top <= 0, rect.width, {rect.left, 0, rect.width, 1}},
        {bottom >= screenHeight, rect.width, {rect.left, screenHeight - 1, rect.width, 1}},
        {rect.left <= 0, rect.height, {0, rect.top, 1, rect.height}},
        {right >= screenWidth, rect.height, {screenWidth - 1, rect.top, 1, rect.height}},
    };
    // A window over the whole screen (the object desktop's, hidden) is no bar.
    if (sides[0].onEdge && sides[1].onEdge && sides[2].onEdge && sides[3].onEdge) return std::nullopt;
    const Side* best = nullptr;
    for (const Side& side : sides)
        if (side.onEdge && side.length > 0 && (best == nullptr || side.length > best->length)) best = &side;
    if (best == nullptr) return std::nullopt;
    return best->strip;
}

LayerWindows::LayerWindows(const Globals& globals) : globals_(globals) {}

void LayerWindows::Compare() {
    struct Window {
        HWND hwnd;
        LayoutRect rect;
        bool shows;
    };
    std::vector<Window> windows;
    for (const HWND hwnd : OwnTopLevelWindows()) {
        SWP swp{};
        if (!WinQueryWindowPos(hwnd, &swp) || swp.cx <= 0 || swp.cy <= 0) continue;
        windows.push_back({hwnd, LayoutRectOf(swp), WinIsWindowVisible(hwnd) && !(swp.fl & SWP_MINIMIZE)});
    }
    std::vector<LayoutRect> shownRects;
    for (const Window& window : windows)
        if (window.shows) shownRects.push_back(window.rect);
    std::vector<HWND> live;
    for (const Window& window : windows) {
        live.push_back(window.hwnd);
        Shown& shown = shown_[window.hwnd];
        if (window.shows) {
            Show(window.hwnd, shown, window.rect);
        } else {
            Hide(shown, IsBarFamily(window.hwnd) ? StripOf(window.rect, shownRects) : std::nullopt);
        }
    }
    Forget(live);
}

void LayerWindows::Show(HWND hwnd, Shown& shown, const LayoutRect& rect) {
    shown.strip.reset();
    if (!shown.window) {
        shown.window = std::make_unique<LayerSurface>(globals_);
        // A dialog is a toplevel of the compositor's, closed as its title bar's close button does; the
        // bar family never takes the keyboard (the hot keys' hold aside).
        if (!IsBarFamily(hwnd))
            shown.window->MakeDialog([hwnd] { WinPostMsg(hwnd, WM_CLOSE, nullptr, nullptr); });
    }
    if (!IsBarFamily(hwnd)) shown.window->SetTitle(WindowText(hwnd));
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

// A strip lies where no shown window of ours does: the pointer there is over that window already (the
// hidden indicator's strip must not cover the shown bar).
std::optional<LayoutRect> LayerWindows::StripOf(const LayoutRect& rect,
                                                const std::vector<LayoutRect>& shown) {
    const std::optional<LayoutRect> strip =
        EdgeStripOf(rect, static_cast<int>(WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN)),
                    static_cast<int>(WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN)));
    if (!strip) return std::nullopt;
    for (const LayoutRect& other : shown)
        if (Overlap(*strip, other)) return std::nullopt;
    return strip;
}

void LayerWindows::Hide(Shown& shown, std::optional<LayoutRect> strip) {
    if (shown.window) shown.window->Show(false);
    if (!strip) {
        shown.strip.reset();
        return;
    }
    if (!shown.strip) shown.strip = std::make_unique<LayerSurface>(globals_);
    shown.strip->Place(*strip);
    shown.strip->Show(true);
    scratch_.assign(static_cast<std::size_t>(shown.strip->BufferWidth()) *
                        static_cast<std::size_t>(shown.strip->BufferHeight()),
                    kTransparent);
    shown.strip->Update(scratch_);
}

void LayerWindows::Forget(const std::vector<HWND>& live) {
    std::erase_if(shown_, [&](const auto& entry) {
        return std::find(live.begin(), live.end(), entry.first) == live.end();
    });
}

void LayerWindows::Flush() {
    for (auto& [hwnd, shown] : shown_) {
        if (shown.window) shown.window->Flush();
        if (shown.strip) shown.strip->Flush();
    }
}

void LayerWindows::Close() {
    shown_.clear();
}

std::optional<LayoutRect> LayerWindows::RectOf(const wl_surface* surface) const {
    for (const auto& [hwnd, shown] : shown_) {
        for (const auto* layer : {shown.window.get(), shown.strip.get()})
            if (layer != nullptr && layer->Surface() == surface) return layer->Rect();
    }
    return std::nullopt;
}

}  // namespace platform::wayland
