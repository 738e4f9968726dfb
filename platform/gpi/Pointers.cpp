#include "gpi/Pointers.h"

#include "gpi/DeviceScale.h"
#include "gpi/HandleTable.h"
#include "gpi/SharedPictures.h"
#include "gpi/WindowSystemLink.h"
#include "platform/gpi_errors.h"

namespace platform::gpi {
namespace {

// The table is built on first use, so it does not depend on the initialisation order of other
// files.
HandleTable<PointerImage>& Table() {
    static HandleTable<PointerImage> table(kPointerKind);
    return table;
}

}  // namespace

HPOINTER AddPointer(std::shared_ptr<PointerImage> pointer) {
    return Table().Add(std::move(pointer));
}

std::shared_ptr<PointerImage> FindPointer(HPOINTER hptr) {
    std::shared_ptr<PointerImage> pointer = Table().Find(hptr);
    if (!pointer) ReportError(PMERR_INVALID_HPTR);
    return pointer;
}

void RemovePointer(HPOINTER hptr) {
    Table().Remove(hptr);
}

HPOINTER CreatePointer(cairo_surface_t* image, cairo_surface_t* mini, POINTL hotspot, bool isPointer) {
    const int scale = DeviceScale();
    SurfacePtr big = ScaledImage(image, kIconSize * scale);
    SurfacePtr small = ScaledImage(mini ? mini : image, kMiniIconSize * scale);
    if (!big || !small) return NULLHANDLE;
    MarkDeviceScale(big.get(), scale);
    MarkDeviceScale(small.get(), scale);
    big = ShareEqualPicture(std::move(big));
    small = ShareEqualPicture(std::move(small));
    return AddPointer(std::make_shared<PointerImage>(std::move(big), std::move(small), hotspot, isPointer));
}

}  // namespace platform::gpi
