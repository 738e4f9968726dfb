#include "native/TextProperty.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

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

std::string Latin1ToUtf8(const std::string& latin1) {
    std::string utf8;
    utf8.reserve(latin1.size() * 2);
    for (const char c : latin1) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            utf8 += c;
        } else {
            utf8 += static_cast<char>(0xC0 | (byte >> 6));
            utf8 += static_cast<char>(0x80 | (byte & 0x3F));
        }
    }
    return utf8;
}

std::optional<std::string> TextAsUtf8(Display* display, const TypedText& text, Atom utf8String) {
    if (text.type == XA_STRING) return Latin1ToUtf8(FirstOf(text.bytes));
    if (text.type == utf8String) return FirstOf(text.bytes);
    return ConvertedByXlib(display, text);
}

}  // namespace platform::native
