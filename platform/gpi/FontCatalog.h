// Realises fonts named by presentation-parameter strings and keeps them for reuse.
//
// The platform's face names map to installed families: Helv to Liberation Sans, Tms Rmn to Liberation
// Serif, Courier to Liberation Mono. Any other face is used when fontconfig has a family of exactly that
// name; otherwise the default face Helv stands in, and the metrics name Helv. Sizes are points at 96 dots
// per inch, rounded to whole pixels. The metrics are those of the face itself (FreeType's); text is set
// in the face first and in fontconfig's fallback fonts for what it lacks (TextLayouts.h).
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "gpi/Font.h"
#include "gpi/FontRequest.h"

namespace platform::gpi {

class FontCatalog {
  public:
    static FontCatalog& Instance();

    // The font for `fontNameSize`; the default font "8.Helv" for a text that names no font. Null only
    // when not even the default face can be loaded.
    std::shared_ptr<const Font> Resolve(std::string_view fontNameSize);

    // The face name for a family of ours or an installed one with the given styles, or empty.
    std::string FaceName(std::string_view family, bool bold, bool italic);

  private:
    struct Face {
        std::string family;    // the name the metrics give ("Helv")
        std::string fcFamily;  // the installed family ("Liberation Sans")
    };

    Face FindFace(std::string_view requested);
    std::shared_ptr<const Font> Realise(const Face& face, const FontRequest& request);

    std::mutex mutex_;
    std::map<std::string, std::shared_ptr<const Font>> fonts_;
    std::map<std::string, Face, std::less<>> faces_;
};

}  // namespace platform::gpi
