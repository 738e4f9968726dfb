#include "native/WmHintsIcon.h"

#include <X11/Xutil.h>
#include <cairo.h>

#include <bit>
#include <cstdint>
#include <map>
#include <memory>

#include "gpi/PointerImage.h"
#include "gpi/Pointers.h"

namespace platform::native {
namespace {

// Larger pixmaps are refused: a client could name any pixmap.
constexpr unsigned int kLargestSide = 1024;
constexpr std::uint32_t kOpaqueBlack = 0xFF000000;
constexpr std::uint32_t kOpaqueWhite = 0xFFFFFFFF;

struct ImageDeleter {
    void operator()(XImage* image) const { XDestroyImage(image); }
};
using ImagePtr = std::unique_ptr<XImage, ImageDeleter>;

struct HintsDeleter {
    void operator()(XWMHints* hints) const { XFree(hints); }
};

struct PixmapImage {
    ImagePtr image;
    unsigned int width = 0, height = 0, depth = 0;
};

PixmapImage Fetch(Display* display, Pixmap pixmap) {
    PixmapImage fetched;
    Window root = None;
    int x = 0, y = 0;
    unsigned int border = 0;
    if (!XGetGeometry(display, pixmap, &root, &x, &y, &fetched.width, &fetched.height, &border,
                      &fetched.depth) ||
        fetched.width == 0 || fetched.height == 0 || fetched.width > kLargestSide ||
        fetched.height > kLargestSide) {
        return {};
    }
    fetched.image.reset(XGetImage(display, pixmap, 0, 0, fetched.width, fetched.height, AllPlanes, ZPixmap));
    return fetched;
}

// One colour channel of a true-colour pixel, scaled to 8 bits.
std::uint32_t Channel(unsigned long pixel, unsigned long mask) {
    if (mask == 0) return 0;
    const unsigned long value = (pixel & mask) >> std::countr_zero(mask);
    const unsigned long most = mask >> std::countr_zero(mask);
    return static_cast<std::uint32_t>(value * 255 / most);
}

// Turns the pixels of one depth into opaque ARGB.
class PixelColours {
  public:
    PixelColours(Display* display, unsigned int depth) : display_(display), depth_(depth) {
        XVisualInfo wanted{};
        wanted.screen = DefaultScreen(display);
        wanted.depth = static_cast<int>(depth);
        int count = 0;
        XVisualInfo* visuals =
            depth > 1 ? XGetVisualInfo(display, VisualScreenMask | VisualDepthMask, &wanted, &count)
                      : nullptr;
        for (int i = 0; i < count && !trueColour_; ++i) {
            if (visuals[i].c_class != TrueColor && visuals[i].c_class != DirectColor) continue;
            trueColour_ = true;
            red_ = visuals[i].red_mask, green_ = visuals[i].green_mask, blue_ = visuals[i].blue_mask;
        }
        if (visuals) XFree(visuals);
    }

    std::uint32_t Of(unsigned long pixel) {
        if (depth_ == 1) return pixel ? kOpaqueBlack : kOpaqueWhite;
        if (trueColour_)
            return kOpaqueBlack | Channel(pixel, red_) << 16 | Channel(pixel, green_) << 8 |
                   Channel(pixel, blue_);
        const auto known = mapped_.find(pixel);
        if (known != mapped_.end()) return known->second;
        XColor colour{};
        colour.pixel = pixel;
        XQueryColor(display_, DefaultColormap(display_, DefaultScreen(display_)), &colour);
        const std::uint32_t argb =
            kOpaqueBlack | (colour.red >> 8) << 16 | (colour.green >> 8) << 8 | (colour.blue >> 8);
        return mapped_.emplace(pixel, argb).first->second;
    }

  private:
    Display* display_;
    unsigned int depth_;
    bool trueColour_ = false;
    unsigned long red_ = 0, green_ = 0, blue_ = 0;
    std::map<unsigned long, std::uint32_t> mapped_;  // colour-map pixels asked for once each
};

bool Opaque(const PixmapImage& mask, unsigned int x, unsigned int y) {
    if (!mask.image) return true;
    return x < mask.width && y < mask.height &&
           XGetPixel(mask.image.get(), static_cast<int>(x), static_cast<int>(y)) != 0;
}

gpi::SurfacePtr SurfaceOf(Display* display, const PixmapImage& picture, const PixmapImage& mask) {
    gpi::SurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(picture.width),
                                                       static_cast<int>(picture.height)));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
    cairo_surface_flush(surface.get());
    unsigned char* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    PixelColours colours(display, picture.depth);
    for (unsigned int y = 0; y < picture.height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
        for (unsigned int x = 0; x < picture.width; ++x) {
            const unsigned long pixel =
                XGetPixel(picture.image.get(), static_cast<int>(x), static_cast<int>(y));
            row[x] = Opaque(mask, x, y) ? colours.Of(pixel) : 0;  // premultiplied: transparent is zero
        }
    }
    cairo_surface_mark_dirty(surface.get());
    return surface;
}

}  // namespace

HPOINTER IconFromWmHints(Display* display, Window window) {
    const std::unique_ptr<XWMHints, HintsDeleter> hints(XGetWMHints(display, window));
    if (!hints || !(hints->flags & IconPixmapHint) || hints->icon_pixmap == None) return NULLHANDLE;
    const PixmapImage picture = Fetch(display, hints->icon_pixmap);
    if (!picture.image) return NULLHANDLE;
    PixmapImage mask;
    if ((hints->flags & IconMaskHint) && hints->icon_mask != None) mask = Fetch(display, hints->icon_mask);
    if (mask.image && mask.depth != 1) mask = {};
    const gpi::SurfacePtr surface = SurfaceOf(display, picture, mask);
    if (!surface) return NULLHANDLE;
    return gpi::CreatePointer(surface.get(), nullptr, POINTL{0, 0}, false);
}

}  // namespace platform::native
