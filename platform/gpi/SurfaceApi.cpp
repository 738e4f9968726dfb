// Presentation spaces over caller surfaces, font selection by string, window surfaces, PNG output.
#include <string>

#include "gpi/FontCatalog.h"
#include "gpi/PresentationSpaces.h"
#include "gpi/WindowSurfaces.h"
#include "gpi/WindowSystemLink.h"
#include "platform/gpi_errors.h"
#include "platform/gpi_surface.h"

namespace platform {

using gpi::PresentationSpace;

HPS CreateSurfacePS(cairo_surface_t* surface) {
    // Only image surfaces know their pixel size, which is needed here and again in the
    // PresentationSpace constructor to flip y.
    if (!surface || cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE) {
        gpi::ReportError(PMERR_INVALID_PARAMETERS);
        return NULLHANDLE;
    }
    SIZEL size{cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface)};
    // The space covers the whole surface. Its cairo context holds its own reference, so the caller
    // may drop the surface first.
    return gpi::AddPresentationSpace(std::make_shared<PresentationSpace>(
        surface, POINTL{0, 0}, size, PresentationSpace::Kind::Surface, NULLHANDLE));
}

BOOL DestroySurfacePS(HPS hps) {
    return gpi::RemovePresentationSpace(hps, PresentationSpace::Kind::Surface);
}

BOOL SetPSFont(HPS hps, std::string_view fontNameSize) {
    auto ps = gpi::FindPresentationSpace(hps);
    if (!ps) return FALSE;
    auto font = gpi::FontCatalog::Instance().Resolve(fontNameSize);
    // The font is resolved before it is selected, so an unknown name leaves the previous font in
    // place.
    if (!font) return FALSE;
    ps->SelectFont(std::move(font));
    return TRUE;
}

cairo_surface_t* QueryWindowSurface(HWND hwnd) {
    // release() hands the reference to the caller, who has to destroy it.
    return gpi::WindowSurfaces::Instance().SurfaceOf(hwnd).release();
}

bool WriteSurfacePng(cairo_surface_t* surface, const char* path) {
    // Failures show only in the return value; no error information is set.
    if (!surface || !path) return false;
    cairo_surface_flush(surface);
    return cairo_surface_write_to_png(surface, path) == CAIRO_STATUS_SUCCESS;
}

}  // namespace platform
