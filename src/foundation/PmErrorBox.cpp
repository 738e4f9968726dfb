#include <cstring>

#include "foundation/ErrorBox.h"
#include "foundation/ErrorBoxStyle.h"
#include "platform/win.h"

namespace {

// The first message of an error-information block: its offset table lies at offaoffszMsg, and each entry is a
// 16-bit offset of a text, both counted from the block's start.
PCSZ FirstMessageOf(const ERRINFO* info) {
    const auto* block = reinterpret_cast<const char*>(info);
    USHORT offset = 0;
    std::memcpy(&offset, block + info->offaoffszMsg, sizeof offset);
    return block + offset;
}

}  // namespace

void PmErrorBox(PCSZ caption) {
    PERRINFO info = WinGetErrorInfo(WinQueryAnchorBlock(HWND_DESKTOP));
    if (info == nullptr) {
        ShowErrorBoxText("No error information available.", caption);
        return;
    }
    ShowErrorBoxText(FirstMessageOf(info), caption);
    WinFreeErrorInfo(info);
}
