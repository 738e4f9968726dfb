#include "native/Properties.h"

#include <X11/Xatom.h>

#include <algorithm>
#include <mutex>
#include <utility>
#include <vector>

namespace platform::native {
namespace {

// Xlib counts property lengths in 32-bit units.
constexpr long kBytesPerUnit = 4;

struct PropertyData {
    unsigned char* data = nullptr;
    ~PropertyData() {
        if (data) XFree(data);
    }
};

int IgnoreError(Display*, XErrorEvent*) {
    return 0;
}

}  // namespace

std::optional<std::vector<unsigned long>> ReadCardinals(Display* display, Window window, Atom property,
                                                        Atom type, long maxItems) {
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    PropertyData property_;
    if (XGetWindowProperty(display, window, property, 0, maxItems, False, type, &actualType, &format, &count,
                           &after, &property_.data) != Success ||
        actualType == None || format != 32 || (type != AnyPropertyType && actualType != type)) {
        return std::nullopt;
    }
    // Format-32 data arrives as an array of longs, whatever their width.
    const auto* items = reinterpret_cast<const unsigned long*>(property_.data);
    return std::vector<unsigned long>(items, items + count);
}

std::optional<std::string> ReadText(Display* display, Window window, Atom property, Atom type,
                                    long maxBytes) {
    auto text = ReadTypedText(display, window, property, maxBytes);
    if (!text || (type != AnyPropertyType && text->type != type)) return std::nullopt;
    return std::move(text->bytes);
}

std::optional<TypedText> ReadTypedText(Display* display, Window window, Atom property, long maxBytes) {
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    PropertyData property_;
    const long units = (maxBytes + kBytesPerUnit - 1) / kBytesPerUnit;
    if (XGetWindowProperty(display, window, property, 0, units, False, AnyPropertyType, &actualType, &format,
                           &count, &after, &property_.data) != Success ||
        actualType == None || format != 8) {
        return std::nullopt;
    }
    const auto length = static_cast<std::size_t>(std::min<unsigned long>(count, maxBytes));
    return TypedText{actualType, std::string(reinterpret_cast<const char*>(property_.data), length)};
}

void ReleaseDisplay(Display* display, bool lost) {
    static std::mutex mutex;
    static std::vector<Display*> lostDisplays;
    if (!lost) {
        XCloseDisplay(display);
        return;
    }
    std::lock_guard lock(mutex);
    lostDisplays.push_back(display);
}

void IgnoreXErrors() {
    static std::once_flag once;
    std::call_once(once, [] { XSetErrorHandler(IgnoreError); });
}

}  // namespace platform::native
