#include "gpi/Bitmaps.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "gpi/HandleTable.h"
#include "gpi/WindowSystemLink.h"
#include "platform/gpi_errors.h"

namespace platform::gpi {
namespace {

// Never destroyed: pointers release their mask bitmaps here when the pointer table goes at exit, whichever
// of the two tables was made first.
HandleTable<BitmapInfo>& Table() {
    static auto* table = new HandleTable<BitmapInfo>(kBitmapKind);
    return *table;
}

// The part of BITMAPINFOHEADER2 that a cbFix of 16 asks for.
constexpr ULONG kShortHeader = 16;

}  // namespace

HBITMAP AddBitmap(const BitmapInfo& info) {
    return Table().Add(std::make_shared<BitmapInfo>(info));
}

void RemoveBitmap(HBITMAP hbm) {
    Table().Remove(hbm);
}

}  // namespace platform::gpi

using namespace platform::gpi;

BOOL GpiQueryBitmapInfoHeader(HBITMAP hbm, PBITMAPINFOHEADER2 pbmpData) {
    std::shared_ptr<BitmapInfo> info = Table().Find(hbm);
    if (!info) {
        SetError(PMERR_INV_HBITMAP);
        return FALSE;
    }
    if (!pbmpData || pbmpData->cbFix < kShortHeader || pbmpData->cbFix > sizeof(BITMAPINFOHEADER2)) {
        SetError(PMERR_INVALID_PARAMETERS);
        return FALSE;
    }
    BITMAPINFOHEADER2 header{};
    header.cbFix = pbmpData->cbFix;
    header.cx = info->cx;
    header.cy = info->cy;
    header.cPlanes = info->cPlanes;
    header.cBitCount = info->cBitCount;
    std::memcpy(pbmpData, &header, pbmpData->cbFix);
    return TRUE;
}
