/*
 * Walks the format once, copying plain characters and replacing conversions with successive
 * arguments. All output goes through one bounded writer, so overlong text is cut rather than
 * overrun.
 */
#include "foundation/ErrorFormatter.h"

#include <charconv>
#include <string_view>

namespace {

// Appends to a buffer until it is full, keeping room for the terminator.
class BoundedText {
  public:
    explicit BoundedText(std::span<char> buffer) : buffer_(buffer) {}

    void Put(std::string_view text) {
        for (char c : text) {
            if (length_ + 1 >= buffer_.size()) return;
            buffer_[length_++] = c;
        }
    }

    void PutNumber(std::uint64_t value, int base) {
        // The longest result, a 64-bit value in decimal, has 20 digits; to_chars adds no
        // terminator.
        char digits[24];
        const auto result = std::to_chars(digits, digits + sizeof digits, value, base);
        Put(std::string_view(digits, result.ptr - digits));
    }

    std::size_t Terminate() {
        buffer_[length_] = '\0';
        return length_;
    }

  private:
    std::span<char> buffer_;
    std::size_t length_ = 0;
};

}  // namespace

std::size_t FormatErrorText(std::span<char> buffer, PCSZ format, std::span<const ErrorArg> args) {
    BoundedText out(buffer);
    std::size_t next = 0;
    for (PCSZ f = format; *f != '\0'; ++f) {
        // Testing f[1] here keeps the ++f below from stepping onto the terminator and the loop
        // from running past it.
        if (*f != '%' || f[1] == '\0') {
            out.Put(std::string_view(f, 1));
            continue;
        }
        const char conversion = *++f;
        if (conversion != 's' && conversion != 'u' && conversion != 'x') {
            out.Put({f - 1, 2});
            continue;
        }
        if (next == args.size()) continue;
        // The argument is used up even if %s then inserts nothing, so later conversions keep their
        // own arguments.
        const ErrorArg& arg = args[next++];
        if (conversion == 's') {
            if (arg.IsText() && arg.Text() != nullptr) out.Put(arg.Text());
        } else {
            out.PutNumber(arg.Number(), conversion == 'u' ? 10 : 16);
        }
    }
    return out.Terminate();
}
