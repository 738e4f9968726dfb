/*
 * Formats a message into memory taken directly from the system, not from the guarded heap, whose
 * own failures may be what is being reported.
 */
#include "foundation/ErrorBox.h"

#include "foundation/ErrorBoxStyle.h"
#include "foundation/ErrorFormatter.h"
#include "platform/dos_memory.h"

namespace {

inline constexpr ULONG kTextBufferSize = 4096;

}  // namespace

void ErrorBoxWithArgs(PCSZ format, std::span<const ErrorArg> args) {
    PVOID buffer = nullptr;
    if (DosAllocMem(&buffer, kTextBufferSize, PAG_COMMIT | PAG_READ | PAG_WRITE) != NO_ERROR) {
        ShowErrorBoxText("Unable to allocate buffer to store formatted error message.", kProductCaption);
        return;
    }
    FormatErrorText({static_cast<char*>(buffer), kTextBufferSize}, format, args);
    ShowErrorBoxText(static_cast<PCSZ>(buffer), kProductCaption);
    // The box is modal, so the text must live until it has closed.
    DosFreeMem(buffer);
}
