// A font named as a presentation parameter: "points.Face[.Style]...".
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform::gpi {

// The largest size drawn: 144 points are 192 pixels a line at 96 dots per inch, a line that any screen
// shows. A larger size (a damaged profile may name 3000 points) would ask for surfaces no screen holds.
inline constexpr int kLargestPoints = 144;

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
    // text without a positive point size or a face; a size above kLargestPoints is taken as that size.
    static std::optional<FontRequest> Parse(std::string_view text);
};

}  // namespace platform::gpi
