// Comparing received messages with an expected sequence, in the manner of Wine's message tests: each
// expected entry names a message, its origin (sent, posted, seen by a hook, sent by default processing),
// which of its parameters (and window) to check, and whether it may be missing. A mismatch prints the two
// sequences side by side.
//
// Declare an expected sequence once, as a named constant with a comment naming the call and the window state
// it describes, and compare against it wherever that call is made.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "MessageLog.h"

namespace testsupport {

enum ExpectFlags : ULONG {
    kAny = 0,
    kMp1 = 1,       // compare mp1
    kMp2 = 2,       // compare mp2
    kWindow = 4,    // compare the window
    kOptional = 8,  // may be absent
    // The origin the entry must have; an entry that names none expects a sent message.
    kSent = 0,
    kPosted = 16,
    kHook = 32,
    kDefault = 64,
};

// The origin an expected entry names by its flags.
Origin OriginOf(ULONG flags);

struct Expected {
    ULONG msg;
    ULONG flags = kAny;
    MPARAM mp1 = nullptr;
    MPARAM mp2 = nullptr;
    HWND hwnd = NULLHANDLE;
};

::testing::AssertionResult ExpectSequence(const std::vector<LoggedMessage>& actual,
                                          const std::vector<Expected>& expected, const char* context);
// Takes the log's entries and compares them.
::testing::AssertionResult ExpectSequence(MessageLog& log, const std::vector<Expected>& expected,
                                          const char* context);

}  // namespace testsupport
