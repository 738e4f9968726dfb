// Texts of the API are bytes: UTF-8 when they are valid UTF-8, else Latin-1.
#pragma once

#include <string>
#include <string_view>

namespace platform::gpi {

std::string ToUtf8(std::string_view text);
// Every byte of `latin1` as the character of that number.
std::string Latin1ToUtf8(std::string_view latin1);
// Where byte `index` of `text` lies in ToUtf8(text).
std::size_t Utf8Offset(std::string_view text, std::size_t index);

}  // namespace platform::gpi
