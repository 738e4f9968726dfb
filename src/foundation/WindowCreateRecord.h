// The control data that CreateWindow hands to a window of a WindowObject class: PM's 16-bit size field, then
// the object pointer on the next pointer boundary. With 64-bit pointers the record is 16 bytes, not 8.
#pragma once

#include "platform/types.h"

class WindowObject;

struct WindowCreateRecord {
    USHORT cb;
    WindowObject* object;
};

static_assert(sizeof(WindowCreateRecord) == 2 * sizeof(void*));
