// What a sample's client shows, kept by the thread that runs the sample and reached through the client's
// window word 4 (word 0 names a seamless program's file, as such windows do).
#pragma once

#include <cstddef>
#include <string>

#include "platform/types.h"

namespace samples {

inline constexpr LONG kTextStateWord = 4;
inline constexpr ULONG kClientWindowWords = 8;

struct TextState {
    std::string text;
    std::size_t typedFrom = 0;  // Backspace never takes away the text the sample started with
    bool echoesKeys = false;
};

}  // namespace samples
