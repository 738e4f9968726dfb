// Texts of the API are bytes: UTF-8 when they are valid UTF-8, else Latin-1.
#pragma once

#include <string>
#include <string_view>

namespace platform::gpi {

std::string ToUtf8(std::string_view text);

}  // namespace platform::gpi
