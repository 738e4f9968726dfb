#include "gpi/TextEncoding.h"

namespace platform::gpi {
namespace {

// Number of continuation bytes that a lead byte announces, or -1 for a byte that cannot lead.
int ContinuationCount(unsigned char lead) {
    if (lead < 0x80) return 0;
    if ((lead >> 5) == 0x6) return 1;
    if ((lead >> 4) == 0xE) return 2;
    if ((lead >> 3) == 0x1E) return 3;
    return -1;
}

bool IsValidUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        int extra = ContinuationCount(static_cast<unsigned char>(text[i]));
        if (extra < 0 || i + extra >= text.size() + (extra == 0)) return false;
        for (int k = 1; k <= extra; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) >> 6) != 0x2) return false;
        }
        i += extra + 1;
    }
    return true;
}

}  // namespace

std::string ToUtf8(std::string_view text) {
    return IsValidUtf8(text) ? std::string(text) : Latin1ToUtf8(text);
}

std::string Latin1ToUtf8(std::string_view latin1) {
    std::string utf8;
    utf8.reserve(latin1.size() * 2);
    for (char c : latin1) {
        auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            utf8 += c;
        } else {
            utf8 += static_cast<char>(0xC0 | (byte >> 6));
            utf8 += static_cast<char>(0x80 | (byte & 0x3F));
        }
    }
    return utf8;
}

std::size_t Utf8Offset(std::string_view text, std::size_t index) {
    if (IsValidUtf8(text)) return index;
    std::size_t offset = index;
    for (char c : text.substr(0, index)) offset += static_cast<unsigned char>(c) >= 0x80;
    return offset;
}

}  // namespace platform::gpi
