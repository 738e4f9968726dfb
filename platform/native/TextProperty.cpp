#include "native/TextProperty.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include "gpi/TextEncoding.h"

namespace platform::native {
namespace {

std::string FirstOf(const std::string& list) {
    return list.substr(0, list.find('\0'));
}

std::optional<std::string> ConvertedByXlib(Display* display, const TypedText& text) {
    XTextProperty property{};
    property.value = reinterpret_cast<unsigned char*>(const_cast<char*>(text.bytes.data()));
    property.encoding = text.type;
    property.format = 8;
    property.nitems = text.bytes.size();
    char** list = nullptr;
    int count = 0;
    // A positive result counts characters that had no UTF-8 form; the rest is converted.
    if (Xutf8TextPropertyToTextList(display, &property, &list, &count) < Success || list == nullptr)
        return std::nullopt;
    std::string first = count > 0 ? std::string(list[0]) : std::string();
    XFreeStringList(list);
    return first;
}

}  // namespace

std::optional<std::string> TextAsUtf8(Display* display, const TypedText& text, Atom utf8String) {
    if (text.type == XA_STRING) return gpi::Latin1ToUtf8(FirstOf(text.bytes));
    if (text.type == utf8String) return FirstOf(text.bytes);
    return ConvertedByXlib(display, text);
}

}  // namespace platform::native
