// One argument of ErrorBox: a number or a text.
//
// The formats were written for 32-bit arguments, where %s takes a text pointer in the same 32 bits as a
// number. On 64-bit systems a pointer does not fit a 32-bit word, so each argument keeps its own kind: texts
// stay pointers, numbers of up to 32 bits are taken as 32-bit words (so -1 shows as ffffffff, as it always
// did), and pointer-wide numbers and addresses keep every bit.
#pragma once

#include <concepts>
#include <cstdint>

#include "platform/types.h"

class ErrorArg {
  public:
    ErrorArg(PCSZ text) : text_(text), isText_(true) {}
    ErrorArg(const void* address) : number_(reinterpret_cast<std::uintptr_t>(address)) {}
    template <std::integral T>
    ErrorArg(T value)
        : number_(sizeof(T) <= sizeof(ULONG) ? static_cast<ULONG>(value)
                                             : static_cast<std::uint64_t>(value)) {}

    bool IsText() const { return isText_; }
    PCSZ Text() const { return text_; }
    // A text argument given to a number conversion counts as its address.
    std::uint64_t Number() const { return isText_ ? reinterpret_cast<std::uintptr_t>(text_) : number_; }

  private:
    std::uint64_t number_ = 0;
    PCSZ text_ = nullptr;
    bool isText_ = false;
};
