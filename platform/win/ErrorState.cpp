#include "win/ErrorState.h"

#include <cstdlib>
#include <cstring>
#include <string_view>

namespace platform::win {
namespace {

struct ErrorText {
    ULONG code;
    std::string_view text;
};

constexpr ErrorText kWinErrorTexts[] = {
    {PMERR_INVALID_HWND, "An invalid window handle was specified."},
    {PMERR_INVALID_HMQ, "An invalid message queue handle was specified."},
    {PMERR_PARAMETER_OUT_OF_RANGE, "A parameter was out of range."},
    {PMERR_INVALID_PARAMETERS, "An invalid parameter was specified."},
    {PMERR_INVALID_FLAG, "An invalid flag was specified."},
    {PMERR_INVALID_HAB, "An invalid anchor block handle was specified."},
    {PMERR_NOT_IN_A_PM_SESSION, "The calling thread has not initialized the window manager."},
    {PMERR_NO_MSG_QUEUE, "The calling thread has no message queue."},
    {PMERR_MSG_QUEUE_ALREADY_EXISTS, "The calling thread already has a message queue."},
    {PMERR_QUEUE_FULL, "The message queue is full."},
    {PMERR_INVALID_CLASS, "The window class is not registered."},
    {PMERR_CALL_FROM_WRONG_THREAD, "The call was made from a thread that does not own the object."},
    {PMERR_INVALID_HOOK, "An invalid hook kind or procedure was specified."},
    {PMERR_HOOK_NOT_FOUND, "The hook is not set."},
    {PMERR_INVALID_TIMER, "The timer does not exist."},
    {PMERR_NO_TIMERS_LEFT, "No more timers are available."},
    {PMERR_INVALID_HENUM, "An invalid enumeration handle was specified."},
    {PMERR_INVALID_INDEX, "An invalid window word index was specified."},
    {PMERR_BUFFER_TOO_SMALL, "The buffer is too small."},
    {PMERR_WINDOW_CREATION_REFUSED, "The window refused its creation."},
    {PMERR_NOT_SYSTEM_MODAL, "The window cannot be made system modal."},
    {PMERR_INVALID_SYSVALUE, "An invalid system value index was specified."},
    {PMERR_INVALID_SYSCOLOR, "An invalid system colour index was specified."},
    {PMERR_INVALID_MODULE, "An invalid module handle was specified."},
    {PMERR_INVALID_STRING_PARM, "An invalid string was specified."},
};

constexpr ErrorText kDosErrorTexts[] = {
    {1, "Incorrect function."},
    {2, "The system cannot find the file specified."},
    {6, "Incorrect internal file identifier."},
    {8, "There is not enough memory available to process this command."},
    {87, "The parameter is incorrect."},
    {126, "The specified module could not be found."},
    {127, "The specified procedure could not be found."},
    {640, "The operation timed out."},
};

}  // namespace

void ErrorState::Set(ERRORID id) {
    SetWithTexts(id, {TextFor(id)});
}

void ErrorState::SetWithTexts(ERRORID id, std::vector<std::string> texts) {
    last_ = id;
    texts_ = std::move(texts);
}

ERRORID ErrorState::TakeLast() {
    const ERRORID id = last_;
    last_ = 0;
    return id;
}

std::string ErrorState::TextFor(ERRORID id) {
    for (const auto& e : kWinErrorTexts) {
        if (e.code == ERRORIDERROR(id)) return std::string(e.text);
    }
    return "Error " + std::to_string(ERRORIDERROR(id)) + " occurred.";
}

std::string ErrorState::DosErrorText(APIRET rc) {
    char prefix[16];
    std::snprintf(prefix, sizeof prefix, "SYS%04u: ", static_cast<unsigned>(rc % 10000));
    for (const auto& e : kDosErrorTexts) {
        if (e.code == rc) return prefix + std::string(e.text);
    }
    return prefix + std::string("The system has detected error ") + std::to_string(rc) + ".";
}

PERRINFO ErrorState::BuildInfo() const {
    if (last_ == 0) return nullptr;
    const size_t tableOffset = sizeof(ERRINFO);
    size_t size = tableOffset + texts_.size() * sizeof(USHORT);
    for (const auto& t : texts_) size += t.size() + 1;
    auto* block = static_cast<BYTE*>(std::calloc(1, size));
    if (block == nullptr) return nullptr;
    auto* info = reinterpret_cast<ERRINFO*>(block);
    info->cbFixedErrInfo = sizeof(ERRINFO);
    info->idError = last_;
    info->cDetailLevel = static_cast<ULONG>(texts_.size());
    info->offaoffszMsg = static_cast<ULONG>(tableOffset);
    size_t textOffset = tableOffset + texts_.size() * sizeof(USHORT);
    for (size_t i = 0; i < texts_.size(); ++i) {
        const auto offset = static_cast<USHORT>(textOffset);
        std::memcpy(block + tableOffset + i * sizeof(USHORT), &offset, sizeof offset);
        std::memcpy(block + textOffset, texts_[i].c_str(), texts_[i].size() + 1);
        textOffset += texts_[i].size() + 1;
    }
    info->offBinaryData = static_cast<ULONG>(textOffset);
    return info;
}

}  // namespace platform::win
