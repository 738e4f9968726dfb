// Screen and window images, written to PNG files.
#include "platform/gpi_surface.h"
#include "platform/sim.h"
#include "sim/ScreenComposer.h"

namespace platform::sim {

cairo_surface_t* ComposeScreen() {
    return ScreenComposer::Compose().release();
}

bool WriteScreenPng(const char* path) {
    return WriteSurfacePng(ScreenComposer::Compose().get(), path);
}

bool WriteWindowPng(HWND hwnd, const char* path) {
    SurfaceHandle image = ScreenComposer::WindowImage(hwnd);
    return image && WriteSurfacePng(image.get(), path);
}

}  // namespace platform::sim
