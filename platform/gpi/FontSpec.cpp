#include "gpi/FontSpec.h"

#include <strings.h>

#include <charconv>

namespace platform::gpi {
namespace {

bool SameWord(std::string_view a, std::string_view b) {
    return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

// Takes a trailing " Bold" or " Italic" off the face, as often as there is one.
void TakeStyleWords(FontSpec& spec) {
    for (;;) {
        std::string_view face = spec.face;
        std::size_t space = face.rfind(' ');
        if (space == std::string_view::npos) return;
        std::string_view word = face.substr(space + 1);
        if (SameWord(word, "Bold")) {
            spec.bold = true;
        } else if (SameWord(word, "Italic")) {
            spec.italic = true;
        } else {
            return;
        }
        spec.face.resize(face.find_last_not_of(' ', space) + 1);
    }
}

void ApplySuffix(FontSpec& spec, std::string_view suffix) {
    if (SameWord(suffix, "Bold")) spec.bold = true;
    if (SameWord(suffix, "Italic")) spec.italic = true;
    if (SameWord(suffix, "Underscore")) spec.underscore = true;
    if (SameWord(suffix, "Strikeout")) spec.strikeout = true;
    if (SameWord(suffix, "Outline")) spec.outline = true;
}

}  // namespace

std::optional<FontSpec> FontSpec::Parse(std::string_view text) {
    FontSpec spec;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), spec.points);
    if (error != std::errc() || spec.points <= 0 || end == text.data() + text.size() || *end != '.') {
        return std::nullopt;
    }
    std::string_view rest(end + 1, text.data() + text.size() - end - 1);
    std::size_t dot = rest.find('.');
    spec.face = std::string(rest.substr(0, dot));
    while (dot != std::string_view::npos) {
        rest.remove_prefix(dot + 1);
        dot = rest.find('.');
        ApplySuffix(spec, rest.substr(0, dot));
    }
    TakeStyleWords(spec);
    if (spec.face.empty()) return std::nullopt;
    return spec;
}

}  // namespace platform::gpi
