// A text property's bytes as UTF-8, by their type: STRING is Latin-1, UTF8_STRING is taken as it is, and
// COMPOUND_TEXT (or another encoding Xlib knows) goes through Xlib's conversion to UTF-8, which needs no
// locale. A list of texts (zero bytes between them) gives its first.
#pragma once

#include <X11/Xlib.h>

#include <optional>
#include <string>

#include "native/Properties.h"

namespace platform::native {

// Nothing when Xlib cannot convert the text's encoding.
std::optional<std::string> TextAsUtf8(Display* display, const TypedText& text, Atom utf8String);

}  // namespace platform::native
