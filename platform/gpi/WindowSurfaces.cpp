#include "gpi/WindowSurfaces.h"

#include <algorithm>
#include <iterator>

#include "gpi/DeviceScale.h"
#include "platform/win.h"

namespace platform::gpi {
namespace {

// Destroyed windows' surfaces are looked for once at least this many were made since the last look.
constexpr std::size_t kFewestBeforeDrop = 16;

HWND TopLevelOf(HWND hwnd) {
    for (;;) {
        HWND parent = WinQueryWindow(hwnd, QW_PARENT);
        if (parent == NULLHANDLE || parent == HWND_DESKTOP || parent == HWND_OBJECT) return hwnd;
        hwnd = parent;
    }
}

SIZEL SizeOf(HWND hwnd) {
    RECTL rcl{};
    WinQueryWindowRect(hwnd, &rcl);
    return SIZEL{rcl.xRight - rcl.xLeft, rcl.yTop - rcl.yBottom};
}

// A white surface of `size` (logical pixels, drawn at `scale`) with `old` (if any) copied to its
// lower-left corner.
SurfacePtr NewSurface(SIZEL size, int scale, cairo_surface_t* old) {
    SurfacePtr surface = CreateArgbSurface(size.cx * scale, size.cy * scale);
    if (!surface) return nullptr;
    MarkDeviceScale(surface.get(), scale);
    ContextPtr cr(cairo_create(surface.get()));
    cairo_set_source_rgb(cr.get(), 1, 1, 1);
    cairo_paint(cr.get());
    if (old) {
        cairo_set_source_surface(cr.get(), old, 0, size.cy - cairo_image_surface_get_height(old) / scale);
        cairo_paint(cr.get());
    }
    return surface;
}

// The surface of every window without pixels on this thread: it holds nothing to keep, so such a window (a
// flyover made at a show, measuring its text before it is sized) keeps no surface of its own. One per
// thread, as cairo's surfaces are not drawn into from two threads at once.
SurfacePtr EmptySurface() {
    thread_local const SurfacePtr empty = CreateArgbSurface(0, 0);
    return SurfacePtr(cairo_surface_reference(empty.get()));
}

}  // namespace

WindowSurfaces& WindowSurfaces::Instance() {
    static WindowSurfaces surfaces;
    return surfaces;
}

bool WindowSurfaces::QueryTarget(HWND hwnd, WindowTarget& target) {
    if (!WinIsWindow(NULLHANDLE, hwnd)) return false;
    HWND top = TopLevelOf(hwnd);
    POINTL origin{0, 0};
    if (!WinMapWindowPoints(hwnd, top, &origin, 1)) return false;
    SurfacePtr surface = SurfaceSized(top, SizeOf(top));
    if (!surface) return false;
    target = WindowTarget{std::move(surface), origin, SizeOf(hwnd)};
    return true;
}

SurfacePtr WindowSurfaces::SurfaceOf(HWND hwnd) {
    if (!WinIsWindow(NULLHANDLE, hwnd) || TopLevelOf(hwnd) != hwnd) return nullptr;
    return SurfaceSized(hwnd, SizeOf(hwnd));
}

SurfacePtr WindowSurfaces::SurfaceSized(HWND topLevel, SIZEL size) {
    std::lock_guard lock(mutex_);
    if (size.cx <= 0 || size.cy <= 0) {
        surfaces_.erase(topLevel);  // what it drew is gone, as a new surface of its size would have it
        return EmptySurface();
    }
    const int scale = DeviceScale();
    auto found = surfaces_.find(topLevel);
    cairo_surface_t* old = found == surfaces_.end() ? nullptr : found->second.get();
    if (!old || cairo_image_surface_get_width(old) != size.cx * scale ||
        cairo_image_surface_get_height(old) != size.cy * scale) {
        if (!old && surfaces_.size() >= keptAtLastDrop_ + std::max(kFewestBeforeDrop, keptAtLastDrop_ / 4))
            DropDestroyedWindows();
        SurfacePtr surface = NewSurface(size, scale, old);
        if (!surface) return nullptr;
        old = surface.get();
        surfaces_.insert_or_assign(topLevel, std::move(surface));
    }
    return SurfacePtr(cairo_surface_reference(old));
}

void WindowSurfaces::DropDestroyedWindows() {
    std::erase_if(surfaces_, [](const auto& entry) { return !WinIsWindow(NULLHANDLE, entry.first); });
    keptAtLastDrop_ = surfaces_.size();
}

}  // namespace platform::gpi
