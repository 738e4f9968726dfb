// The table of bitmap handles: what GpiQueryBitmapInfoHeader tells of a bitmap.
#pragma once

#include "platform/gpi_pointers.h"

namespace platform::gpi {

struct BitmapInfo {
    ULONG cx;
    ULONG cy;
    USHORT cPlanes;
    USHORT cBitCount;
};

HBITMAP AddBitmap(const BitmapInfo& info);
void RemoveBitmap(HBITMAP hbm);

}  // namespace platform::gpi
