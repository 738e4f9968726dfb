#include "shell/TitleCut.h"

namespace platform::shell {
namespace {

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The bytes a character of this lead byte takes; 0 for a byte no UTF-8 character starts with.
std::size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

// The length of the longest start of `text` made of whole UTF-8 characters, and whether what follows is
// the start of one more (the only way a cut can leave UTF-8 unfinished).
struct Scan {
    std::size_t whole = 0;
    bool unfinishedAfter = false;
};

Scan ScanUtf8(std::string_view text) {
    Scan scan;
    while (scan.whole < text.size()) {
        const std::size_t length = SequenceLength(static_cast<unsigned char>(text[scan.whole]));
        if (length == 0) return scan;
        std::size_t at = 1;
        while (at < length && scan.whole + at < text.size() &&
               IsContinuation(static_cast<unsigned char>(text[scan.whole + at])))
            ++at;
        if (at < length) {
            scan.unfinishedAfter = scan.whole + at == text.size();
            return scan;
        }
        scan.whole += length;
    }
    return scan;
}

}  // namespace

std::size_t WholeCharactersOf(std::string_view kept) {
    const Scan scan = ScanUtf8(kept);
    return scan.unfinishedAfter ? scan.whole : kept.size();
}

}  // namespace platform::shell
