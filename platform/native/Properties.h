// Reading window properties with bounds: a property longer than asked for is cut, one that is missing, of
// another type or of a window that no longer exists gives nothing.
#pragma once

#include <X11/Xlib.h>

#include <optional>
#include <string>
#include <vector>

namespace platform::native {

// Up to `maxItems` 32-bit items of type `type` (AnyPropertyType: any).
std::optional<std::vector<unsigned long>> ReadCardinals(Display* display, Window window, Atom property,
                                                        Atom type, long maxItems);
// Up to `maxBytes` bytes of an 8-bit property of type `type`.
std::optional<std::string> ReadText(Display* display, Window window, Atom property, Atom type, long maxBytes);

// An 8-bit property's bytes and their type.
struct TypedText {
    Atom type = None;
    std::string bytes;
};
// Up to `maxBytes` bytes of an 8-bit property of any type.
std::optional<TypedText> ReadTypedText(Display* display, Window window, Atom property, long maxBytes);

// Makes X errors (a window gone between an event and a request) harmless for the whole process; an X error
// no longer ends it.
void IgnoreXErrors();

// Gives a connection back: closed when its server is alive; kept, unclosed, when the server went away
// (Xlib cannot close such a connection without hanging).
void ReleaseDisplay(Display* display, bool lost);

}  // namespace platform::native
