#include "SimScreenTest.h"

#include <string>

#include "SurfacePixels.h"
#include "TestPictures.h"

namespace simtest {
namespace {

MRESULT FilledProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    if (msg != WM_PAINT) return WinDefWindowProc(hwnd, msg, mp1, mp2);
    HPS hps = WinBeginPaint(hwnd, NULLHANDLE, nullptr);
    // Switches the space to RGB colours, so that the stored value is taken as 0xRRGGBB and not as
    // an index.
    GpiCreateLogColorTable(hps, 0, LCOLF_RGB, 0, 0, nullptr);
    RECTL rect;
    WinQueryWindowRect(hwnd, &rect);
    WinFillRect(hps, &rect, static_cast<LONG>(WinQueryWindowULong(hwnd, QWL_USER)));
    WinEndPaint(hps);
    return nullptr;
}

// The test's own picture of `what`: CTest runs the tests of this program side by side, and a file that
// two of them wrote at once could be read half-written.
std::string PictureOf(const char* what) {
    const std::string path = testsupport::CurrentTestPicturePath();
    return path.substr(0, path.size() - std::string(".png").size()) + "-" + what + ".png";
}

}  // namespace

void SimScreenTest::SetUp() {
    QueueTest::SetUp();
    // The 4 extra bytes are the window's storage at QWL_USER, where the colour goes.
    WinRegisterClass(hab, kFilledClass, FilledProc, 0, 4);
}

void SimScreenTest::TearDown() {
    if (image_ != nullptr) cairo_surface_destroy(image_);
    QueueTest::TearDown();
}

HWND SimScreenTest::CreateFilled(LONG x, LONG y, LONG cx, LONG cy, LONG color, HWND parent) {
    HWND hwnd = WinCreateWindow(parent, kFilledClass, "", WS_VISIBLE, x, y, cx, cy, NULLHANDLE, HWND_TOP, 0,
                                nullptr, nullptr);
    WinSetWindowULong(hwnd, QWL_USER, static_cast<ULONG>(color));
    return hwnd;
}

bool SimScreenTest::CaptureScreen() {
    const std::string path = PictureOf("screen");
    return Capture(platform::sim::WriteScreenPng(path.c_str()), path.c_str());
}

bool SimScreenTest::CaptureWindow(HWND hwnd) {
    const std::string path = PictureOf("window");
    return Capture(platform::sim::WriteWindowPng(hwnd, path.c_str()), path.c_str());
}

bool SimScreenTest::Capture(bool written, const char* path) {
    if (image_ != nullptr) cairo_surface_destroy(image_);
    image_ = nullptr;
    // The old image is gone by now, so after a failure its pixels cannot be mistaken for new ones.
    if (!written) return false;
    image_ = cairo_image_surface_create_from_png(path);
    // Cairo returns an error surface, not null, when loading fails, so the status has to be asked.
    return cairo_surface_status(image_) == CAIRO_STATUS_SUCCESS;
}

SIZEL SimScreenTest::ImageSize() const {
    if (image_ == nullptr) return SIZEL{0, 0};
    return SIZEL{cairo_image_surface_get_width(image_), cairo_image_surface_get_height(image_)};
}

LONG SimScreenTest::Pixel(LONG x, LONG y) const {
    const SIZEL size = ImageSize();
    // -1 is no 24-bit colour, so a point outside the image matches none. Without an image the size
    // is 0 x 0 and every point gives -1.
    if (x < 0 || y < 0 || x >= size.cx || y >= size.cy) return -1;
    return testsupport::SurfacePixel(image_, x, y);
}

}  // namespace simtest
