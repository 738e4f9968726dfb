// ErrorBox's formatter with any format and any arguments: the first byte chooses, bit by bit, which of up
// to eight arguments are texts and which numbers; the rest is split at zero bytes into the format, the
// texts, and eight-byte numbers. Every result must fit its buffer and be terminated.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "foundation/ErrorFormatter.h"

namespace {

constexpr std::size_t kMaxArgs = 8;
constexpr std::size_t kBufferSizes[] = {1, 2, 16, 4096};

// The next zero-terminated piece of the input, or what is left of it.
std::string NextPiece(const std::uint8_t*& data, std::size_t& size) {
    const auto* end = static_cast<const std::uint8_t*>(std::memchr(data, 0, size));
    const std::size_t length = end ? std::size_t(end - data) : size;
    std::string piece(reinterpret_cast<const char*>(data), length);
    const std::size_t used = end ? length + 1 : length;
    data += used;
    size -= used;
    return piece;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::uint8_t kinds = data[0];
    ++data;
    --size;
    const std::string format = NextPiece(data, size);
    std::vector<std::string> texts;
    std::vector<ErrorArg> args;
    texts.reserve(kMaxArgs);
    for (std::size_t i = 0; i < kMaxArgs && size > 0; ++i) {
        if (kinds & (1u << i)) {
            texts.push_back(NextPiece(data, size));
            args.emplace_back(texts.back().c_str());
        } else {
            std::uint64_t number = 0;
            const std::size_t n = size < sizeof number ? size : sizeof number;
            std::memcpy(&number, data, n);
            data += n;
            size -= n;
            args.emplace_back(number);
        }
    }
    for (std::size_t bufferSize : kBufferSizes) {
        std::vector<char> buffer(bufferSize, '#');
        const std::size_t length = FormatErrorText(buffer, format.c_str(), args);
        if (length >= bufferSize || buffer[length] != '\0' || std::strlen(buffer.data()) != length)
            __builtin_trap();
    }
    return 0;
}
