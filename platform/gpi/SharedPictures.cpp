#include "gpi/SharedPictures.h"

#include <algorithm>
#include <functional>
#include <mutex>
#include <string_view>
#include <unordered_map>

namespace platform::gpi {
namespace {

std::string_view PixelsOf(cairo_surface_t* picture) {
    const auto* data = reinterpret_cast<const char*>(cairo_image_surface_get_data(picture));
    return {data, static_cast<std::size_t>(cairo_image_surface_get_stride(picture)) *
                      static_cast<std::size_t>(cairo_image_surface_get_height(picture))};
}

bool SameShape(cairo_surface_t* a, cairo_surface_t* b) {
    return cairo_image_surface_get_format(a) == cairo_image_surface_get_format(b) &&
           cairo_image_surface_get_width(a) == cairo_image_surface_get_width(b) &&
           cairo_image_surface_get_height(a) == cairo_image_surface_get_height(b) &&
           cairo_image_surface_get_stride(a) == cairo_image_surface_get_stride(b);
}

// Each picture is held here too; one that only this table still holds is let go at the next sweep, which
// runs when the table has doubled since the last one, so a lookup stays cheap and the dead are bounded.
class PictureTable {
  public:
    static PictureTable& Instance() {
        static PictureTable table;
        return table;
    }

    SurfacePtr Share(SurfacePtr picture) {
        cairo_surface_flush(picture.get());
        std::string_view pixels = PixelsOf(picture.get());
        std::size_t hash = std::hash<std::string_view>{}(pixels);
        std::lock_guard lock(mutex_);
        auto [first, last] = pictures_.equal_range(hash);
        for (auto it = first; it != last; ++it) {
            cairo_surface_t* known = it->second.get();
            if (SameShape(known, picture.get()) && PixelsOf(known) == pixels)
                return SurfacePtr(cairo_surface_reference(known));
        }
        if (pictures_.size() >= 2 * sizeAfterSweep_) Sweep();
        pictures_.emplace(hash, SurfacePtr(cairo_surface_reference(picture.get())));
        return picture;
    }

  private:
    // Only a picture held by this table alone can be let go: no other thread can reach it meanwhile.
    void Sweep() {
        std::erase_if(pictures_, [](const auto& entry) {
            return cairo_surface_get_reference_count(entry.second.get()) == 1;
        });
        sizeAfterSweep_ = std::max<std::size_t>(pictures_.size(), kFirstSweep);
    }

    static constexpr std::size_t kFirstSweep = 16;

    std::mutex mutex_;
    std::unordered_multimap<std::size_t, SurfacePtr> pictures_;
    std::size_t sizeAfterSweep_ = kFirstSweep;
};

}  // namespace

SurfacePtr ShareEqualPicture(SurfacePtr picture) {
    if (!picture || cairo_surface_get_type(picture.get()) != CAIRO_SURFACE_TYPE_IMAGE) return picture;
    return PictureTable::Instance().Share(std::move(picture));
}

}  // namespace platform::gpi
