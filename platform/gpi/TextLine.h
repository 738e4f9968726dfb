// Which part of a text WinDrawText draws as one line, and what it shows of it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "gpi/Font.h"

namespace platform::gpi {

struct TextLine {
    std::string display;                  // the characters to draw, mnemonic markers removed
    std::size_t consumed = 0;             // characters of the text the line takes, its line break included
    std::optional<std::size_t> mnemonic;  // where in `display` the underlined character starts
};

// The line starts at the beginning of `text` and ends at a line feed or carriage return. With
// `wordBreak` it ends instead after the last whole word that fits in `maxWidth` (at least one word), and
// the spaces after that word belong to it. With `mnemonic`, a "~" marks the next character.
TextLine BreakLine(std::string_view text, const Font& font, LONG maxWidth, bool wordBreak, bool mnemonic);

}  // namespace platform::gpi
