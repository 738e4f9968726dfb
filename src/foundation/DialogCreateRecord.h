// The creation data that Load hands to a dialog of a DialogObject: a 16-bit size field, then the object
// pointer on the next pointer boundary. With 64-bit pointers the record is 16 bytes, not 8.
#pragma once

#include "platform/types.h"

class DialogObject;

struct DialogCreateRecord {
    USHORT cb;
    DialogObject* object;
};

static_assert(sizeof(DialogCreateRecord) == 2 * sizeof(void*));
