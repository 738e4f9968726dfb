#include "gpi/WindowSystemLink.h"

#include <atomic>

namespace platform {
namespace {

std::atomic<WindowPaintSource*> registeredSource{nullptr};
thread_local ERRORID lastError = 0;

}  // namespace

void SetWindowPaintSource(WindowPaintSource* source) { registeredSource.store(source); }

ERRORID TakeDrawingError() {
    ERRORID error = lastError;
    lastError = 0;
    return error;
}

namespace gpi {

WindowPaintSource* PaintSource() { return registeredSource.load(); }

void SetError(ERRORID error) {
    if (WindowPaintSource* source = PaintSource()) {
        source->SetErrorInfo(error);
    } else {
        lastError = error;
    }
}

bool QuerySysColor(LONG index, LONG& rgb) {
    WindowPaintSource* source = PaintSource();
    return source && source->QuerySysColor(index, rgb);
}

SIZEL BorderSize() {
    WindowPaintSource* source = PaintSource();
    return source ? source->QueryBorderSize() : SIZEL{1, 1};
}

}  // namespace gpi
}  // namespace platform
