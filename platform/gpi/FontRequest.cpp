#include "gpi/FontRequest.h"

#include <strings.h>

#include <algorithm>
#include <charconv>

namespace platform::gpi {
namespace {

bool SameWord(std::string_view a, std::string_view b) {
    return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

// Takes a trailing " Bold" or " Italic" off the face, as often as there is one.
void TakeStyleWords(FontRequest& request) {
    for (;;) {
        std::string_view face = request.face;
        std::size_t space = face.rfind(' ');
        if (space == std::string_view::npos) return;
        std::string_view word = face.substr(space + 1);
        if (SameWord(word, "Bold")) {
            request.bold = true;
        } else if (SameWord(word, "Italic")) {
            request.italic = true;
        } else {
            return;
        }
        request.face.resize(face.find_last_not_of(' ', space) + 1);
    }
}

void ApplySuffix(FontRequest& request, std::string_view suffix) {
    if (SameWord(suffix, "Bold")) request.bold = true;
    if (SameWord(suffix, "Italic")) request.italic = true;
    if (SameWord(suffix, "Underscore")) request.underscore = true;
    if (SameWord(suffix, "Strikeout")) request.strikeout = true;
    if (SameWord(suffix, "Outline")) request.outline = true;
}

}  // namespace

std::optional<FontRequest> FontRequest::Parse(std::string_view text) {
    FontRequest request;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), request.points);
    if (error != std::errc() || request.points <= 0 || end == text.data() + text.size() || *end != '.') {
        return std::nullopt;
    }
    request.points = std::min(request.points, kLargestPoints);
    std::string_view rest(end + 1, text.data() + text.size() - end - 1);
    std::size_t dot = rest.find('.');
    request.face = std::string(rest.substr(0, dot));
    while (dot != std::string_view::npos) {
        rest.remove_prefix(dot + 1);
        dot = rest.find('.');
        ApplySuffix(request, rest.substr(0, dot));
    }
    TakeStyleWords(request);
    if (request.face.empty()) return std::nullopt;
    return request;
}

}  // namespace platform::gpi
