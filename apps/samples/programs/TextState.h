// What a sample's client shows, kept by the thread that runs the sample and reached through window word 0.
#pragma once

#include <cstddef>
#include <string>

namespace samples {

struct TextState {
    std::string text;
    std::size_t typedFrom = 0;  // Backspace never takes away the text the sample started with
    bool echoesKeys = false;
};

}  // namespace samples
