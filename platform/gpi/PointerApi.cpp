// System pointers, the pointer shown, pointer information, drawing and destroying pointers.
#include <atomic>

#include "gpi/Pointers.h"
#include "gpi/PresentationSpaces.h"
#include "gpi/SystemPointers.h"
#include "gpi/WindowSystemLink.h"
#include "platform/gpi.h"
#include "platform/gpi_surface.h"
#include "platform/win.h"
#include "platform/win_pointer.h"

using namespace platform::gpi;

namespace {

HPOINTER Arrow() {
    return SystemPointer(SPTR_ARROW);
}

// The pointer shown: the arrow until someone chooses another.
std::atomic<HPOINTER> shown{NULLHANDLE};
// Tells "never set" apart from "set to NULLHANDLE": after WinSetPointer with NULLHANDLE,
// WinQueryPointer returns NULLHANDLE and not the arrow.
std::atomic<bool> chosen{false};

// The window manager's default processing of pointer moves shows the arrow.
const bool arrowForDefaultProcessing = [] {
    // Registration happens during static initialisation. Arrow() is called inside the callback, so
    // the arrow is looked up when the callback runs.
    platform::win::SetShowArrowPointer([] { WinSetPointer(HWND_DESKTOP, Arrow()); });
    return true;
}();

}  // namespace

HPOINTER WinQuerySysPointer(HWND, LONG iptr, BOOL fCopy) {
    HPOINTER shared = SystemPointer(iptr);
    if (!shared) {
        ReportError(PMERR_INVALID_PARAMETERS);
        return NULLHANDLE;
    }
    if (!fCopy) return shared;
    std::shared_ptr<PointerImage> pointer = FindPointer(shared);
    // The copy gets its own handle and is not marked as a system pointer, so WinDestroyPointer
    // accepts it while refusing the shared one.
    return pointer ? AddPointer(pointer->Copy()) : NULLHANDLE;
}

BOOL WinSetPointer(HWND, HPOINTER hptr) {
    if (hptr != NULLHANDLE && !FindPointer(hptr)) return FALSE;
    // The handle is stored before the flag, so a reader that sees `chosen` set also sees this
    // handle or a later one.
    shown.store(hptr);
    chosen.store(true);
    return TRUE;
}

HPOINTER WinQueryPointer(HWND) {
    return chosen.load() ? shown.load() : Arrow();
}

BOOL WinDestroyPointer(HPOINTER hptr) {
    std::shared_ptr<PointerImage> pointer = FindPointer(hptr);
    if (!pointer) return FALSE;
    // Every caller asking for a system pointer without a copy gets the same handle, so destroying
    // it would take it from all of them.
    if (pointer->IsSystem()) {
        ReportError(PMERR_INVALID_HPTR);
        return FALSE;
    }
    RemovePointer(hptr);
    return TRUE;
}

BOOL WinQueryPointerInfo(HPOINTER hptr, PPOINTERINFO pPointerInfo) {
    std::shared_ptr<PointerImage> pointer = FindPointer(hptr);
    if (!pointer) return FALSE;
    if (!pPointerInfo) {
        ReportError(PMERR_INVALID_PARAMETERS);
        return FALSE;
    }
    *pPointerInfo = pointer->Info();
    return TRUE;
}

BOOL WinDrawPointer(HPS hps, LONG x, LONG y, HPOINTER hptr, ULONG fs) {
    auto ps = FindPresentationSpace(hps);
    if (!ps) return FALSE;
    std::shared_ptr<PointerImage> pointer = FindPointer(hptr);
    if (!pointer) return FALSE;
    cairo_surface_t* image = pointer->Image((fs & DP_MINI) != 0);
    const int size = (fs & DP_MINI) != 0 ? kMiniIconSize : kIconSize;  // the image may hold more pixels
    cairo_t* cr = ps->Cairo();
    cairo_save(cr);
    ps->AppendRect(RECTL{x, y, x + size, y + size});
    cairo_clip(cr);
    cairo_set_source_surface(cr, image, ps->DeviceX(x), ps->DeviceY(y + size));
    cairo_paint_with_alpha(cr, (fs & DP_HALFTONED) ? 0.5 : 1.0);
    cairo_restore(cr);
    return TRUE;
}

// The surface still belongs to the pointer; no reference is added for the caller.
cairo_surface_t* platform::QueryPointerImage(HPOINTER hptr, bool mini) {
    std::shared_ptr<PointerImage> pointer = FindPointer(hptr);
    return pointer ? pointer->Image(mini) : nullptr;
}

// The null mini makes CreatePointer scale both sizes from `image`. The pixels are drawn into new
// surfaces, so the caller keeps ownership of `image`.
HPOINTER platform::CreatePointerFromImage(cairo_surface_t* image, POINTL hotspot) {
    return image ? CreatePointer(image, nullptr, hotspot, true) : NULLHANDLE;
}
