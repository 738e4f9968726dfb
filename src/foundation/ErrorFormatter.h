// The small printf-like formatter of ErrorBox. Conversions: %s (a text), %u (unsigned decimal), %x
// (lower-case hexadecimal, no prefix, no padding). A % followed by anything else, a second % included, is
// copied as it stands with the character after it and takes no argument; a % at the very end is copied. A
// conversion without an argument left, and %s given a number or a null text, inserts nothing.
#pragma once

#include <cstddef>
#include <span>

#include "foundation/ErrorArg.h"
#include "platform/types.h"

// Writes the formatted text into `buffer`, cut off at buffer.size() - 1 characters, and terminates it.
// Returns the length written. `buffer` must hold at least the terminator.
std::size_t FormatErrorText(std::span<char> buffer, PCSZ format, std::span<const ErrorArg> args);
