// Screen and window images, written to PNG files.
#include "platform/gpi_surface.h"
#include "platform/sim.h"
#include "sim/ScreenComposer.h"

namespace platform::sim {

cairo_surface_t* ComposeScreen(bool withPointer) {
    return ScreenComposer::Compose(withPointer).release();
}

bool WriteScreenPng(const char* path, bool withPointer) {
    return WriteSurfacePng(ScreenComposer::Compose(withPointer).get(), path);
}

bool WriteWindowPng(HWND hwnd, const char* path) {
    SurfaceHandle image = ScreenComposer::WindowImage(hwnd);
    return image && WriteSurfacePng(image.get(), path);
}

}  // namespace platform::sim
