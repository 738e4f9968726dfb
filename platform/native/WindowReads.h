// Several reads of one window sent together and answered in one round trip: Xlib waits for each reply
// before it sends the next request, so a new client's dozen properties cost a dozen round trips; the same
// requests sent through the connection's xcb side wait only once. A window that no longer exists answers
// every read with nothing; X errors never reach Xlib's handler.
#pragma once

#include <X11/Xlib-xcb.h>
#include <X11/Xlib.h>
#include <xcb/xcb.h>

#include <cstddef>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "native/Properties.h"

namespace platform::native {

// xcb's replies (and errors) are malloc'ed records.
struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, FreeReply>;

// A window's size and where its top-left corner lies on the root, in pixels.
struct RootPlace {
    int x = 0, y = 0;
    unsigned width = 0, height = 0;
};

class WindowReads {
  public:
    WindowReads(Display* display, Window window);
    ~WindowReads();
    WindowReads(const WindowReads&) = delete;
    WindowReads& operator=(const WindowReads&) = delete;

    // Asks for up to `maxUnits` 32-bit units of `property` of type `type` (AnyPropertyType: any); the
    // number answers it later.
    std::size_t Ask(Atom property, Atom type, long maxUnits);
    // Asks for the window's size and its place on the root.
    void AskPlace();

    // The answers, each taken once: the first waits for the replies of everything asked.
    // Format-32 items of the type asked, as Xlib gives them (unsigned long each).
    std::optional<std::vector<unsigned long>> Cardinals(std::size_t asked);
    // Up to `maxBytes` bytes of a format-8 property and its type.
    std::optional<TypedText> Text(std::size_t asked, long maxBytes);
    std::optional<RootPlace> Place();

  private:
    struct Asked {
        xcb_get_property_cookie_t cookie;
        Atom type;
        bool taken;
    };
    ReplyPtr<xcb_get_property_reply_t> Reply(std::size_t asked);

    xcb_connection_t* connection_;
    Window window_;
    std::vector<Asked> asked_;
    std::optional<xcb_get_geometry_cookie_t> geometry_;
    std::optional<xcb_translate_coordinates_cookie_t> translation_;
};

}  // namespace platform::native
