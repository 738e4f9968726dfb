#include "gpi/SystemPointers.h"

#include <map>
#include <mutex>
#include <utility>

#include "gpi/DeviceScale.h"
#include "gpi/Pointers.h"
#include "gpi/SystemPointerShapes.h"

namespace platform::gpi {
namespace {

using Draw = void (*)(cairo_t*);

struct SystemPointerShape {
    LONG id;
    Draw draw;
    POINTL hotspot;  // from the lower-left corner of the 32 x 32 image
    bool isPointer;
};

constexpr POINTL kCentre{16, 16};

// The arrow's tip is 1 pixel from the top, which counted from the bottom of 32 rows is 30.
// SPTR_SIZE and SPTR_MOVE share a drawing but get separate handles, because the cache is keyed by
// id.
constexpr SystemPointerShape kShapes[] = {
    {SPTR_ARROW, shapes::Arrow, {1, 30}, true},
    {SPTR_TEXT, shapes::TextBeam, kCentre, true},
    {SPTR_WAIT, shapes::Hourglass, kCentre, true},
    {SPTR_SIZE, shapes::FourWayArrow, kCentre, true},
    {SPTR_MOVE, shapes::FourWayArrow, kCentre, true},
    {SPTR_SIZENWSE, shapes::SizeFalling, kCentre, true},
    {SPTR_SIZENESW, shapes::SizeRising, kCentre, true},
    {SPTR_SIZEWE, shapes::SizeHorizontal, kCentre, true},
    {SPTR_SIZENS, shapes::SizeVertical, kCentre, true},
    {SPTR_APPICON, shapes::ApplicationIcon, kCentre, false},
    {SPTR_ICONINFORMATION, shapes::InformationIcon, kCentre, false},
    {SPTR_ICONQUESTION, shapes::QuestionIcon, kCentre, false},
    {SPTR_ICONERROR, shapes::ErrorIcon, kCentre, false},
    {SPTR_ICONWARNING, shapes::WarningIcon, kCentre, false},
    {SPTR_ILLEGAL, shapes::Illegal, kCentre, true},
    {SPTR_PROGRAM, shapes::ProgramIcon, kCentre, false},
};

SurfacePtr Picture(Draw draw, int size) {
    SurfacePtr surface = CreateArgbSurface(size, size);
    if (!surface) return nullptr;
    ContextPtr cr(cairo_create(surface.get()));
    // The shapes assume a canvas of 32 units, so 16 pixels gives a factor of 0.5. The mini picture
    // is drawn anew and not resampled from the large one.
    cairo_scale(cr.get(), size / 32.0, size / 32.0);
    draw(cr.get());
    cairo_surface_flush(surface.get());
    return surface;
}

HPOINTER MakeSystemPointer(const SystemPointerShape& shape) {
    const int scale = DeviceScale();
    SurfacePtr image = Picture(shape.draw, kIconSize * scale);
    SurfacePtr mini = Picture(shape.draw, kMiniIconSize * scale);
    if (!image || !mini) return NULLHANDLE;
    auto pointer =
        std::make_shared<PointerImage>(std::move(image), std::move(mini), shape.hotspot, shape.isPointer);
    pointer->MarkSystem();
    return AddPointer(std::move(pointer));
}

}  // namespace

// Made once per device scale: a process that joins a high-DPI display after drawing gets sharp ones too.
HPOINTER SystemPointer(LONG id) {
    static std::mutex mutex;
    static std::map<std::pair<LONG, int>, HPOINTER> made;
    std::lock_guard lock(mutex);
    const std::pair key{id, DeviceScale()};
    if (auto found = made.find(key); found != made.end()) return found->second;
    for (const SystemPointerShape& shape : kShapes) {
        if (shape.id != id) continue;
        HPOINTER hptr = MakeSystemPointer(shape);
        if (hptr) made.emplace(key, hptr);
        return hptr;
    }
    return NULLHANDLE;
}

}  // namespace platform::gpi
