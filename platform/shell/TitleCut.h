// Titles cut to a field's length are cut between characters: when the bytes kept are UTF-8 and the last
// character lost some of its bytes to the cut, the cut moves before it. Titles of other bytes (Latin-1)
// are cut where they are.
#pragma once

#include <cstddef>
#include <string_view>

namespace platform::shell {

// How many bytes of `kept` (the start of a longer title) to keep.
std::size_t WholeCharactersOf(std::string_view kept);

}  // namespace platform::shell
