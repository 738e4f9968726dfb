#include "controls/MessageBoxButtons.h"

#include <array>
#include <vector>

#include "platform/win_msgbox.h"

namespace platform::controls {

namespace {

const std::array<std::vector<ULONG>, 9> kButtonsByStyle = {{
    {MBID_OK},                              // MB_OK
    {MBID_OK, MBID_CANCEL},                 // MB_OKCANCEL
    {MBID_RETRY, MBID_CANCEL},              // MB_RETRYCANCEL
    {MBID_ABORT, MBID_RETRY, MBID_IGNORE},  // MB_ABORTRETRYIGNORE
    {MBID_YES, MBID_NO},                    // MB_YESNO
    {MBID_YES, MBID_NO, MBID_CANCEL},       // MB_YESNOCANCEL
    {MBID_CANCEL},                          // MB_CANCEL
    {MBID_ENTER},                           // MB_ENTER
    {MBID_ENTER, MBID_CANCEL},              // MB_ENTERCANCEL
}};

}  // namespace

std::span<const ULONG> MessageBoxButtons(ULONG flStyle) {
    ULONG kind = flStyle & MB_BUTTON_MASK;
    if (kind >= kButtonsByStyle.size()) return {};
    return kButtonsByStyle[kind];
}

ULONG MessageBoxDefaultAnswer(ULONG flStyle) {
    auto buttons = MessageBoxButtons(flStyle);
    if (buttons.empty()) return MBID_ERROR;
    size_t index = 0;
    if (flStyle & MB_DEFBUTTON3) {
        index = 2;
    } else if (flStyle & MB_DEFBUTTON2) {
        index = 1;
    }
    return index < buttons.size() ? buttons[index] : buttons[0];
}

}  // namespace platform::controls
