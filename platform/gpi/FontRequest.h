// A font named as a presentation parameter: "points.Face[.Style]...".
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform::gpi {

struct FontRequest {
    int points = 8;
    std::string face = "Helv";  // without its style words
    bool bold = false;
    bool italic = false;
    bool underscore = false;
    bool strikeout = false;
    bool outline = false;

    // "24.Tms Rmn Bold Italic" is 24 points of face "Tms Rmn", bold and italic; ".Bold", ".Italic",
    // ".Underscore", ".Strikeout" and ".Outline" suffixes add styles, others are ignored. Nothing for a
    // text without a positive point size or a face.
    static std::optional<FontRequest> Parse(std::string_view text);
};

}  // namespace platform::gpi
