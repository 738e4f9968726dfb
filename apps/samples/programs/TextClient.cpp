#include "TextClient.h"

#include <string>

#include "TextState.h"
#include "platform/gpi.h"
#include "platform/win.h"
#include "platform/win_input.h"

namespace samples {
namespace {

constexpr LONG kLineHeight = 18;
constexpr LONG kMargin = 6;
constexpr char kBackspace = '\b';

TextState* StateOf(HWND hwnd) {
    return static_cast<TextState*>(WinQueryWindowPtr(hwnd, kTextStateWord));
}

void Paint(HWND hwnd) {
    RECTL update;
    HPS hps = WinBeginPaint(hwnd, NULLHANDLE, &update);
    RECTL rect;
    WinQueryWindowRect(hwnd, &rect);
    WinFillRect(hps, &rect, CLR_WHITE);
    if (const TextState* state = StateOf(hwnd)) {
        RECTL line{rect.xLeft + kMargin, rect.yTop - kMargin - kLineHeight, rect.xRight - kMargin,
                   rect.yTop - kMargin};
        const char* rest = state->text.c_str();
        while (*rest != '\0' && line.yTop > rect.yBottom) {
            const LONG used = WinDrawText(hps, -1, rest, &line, CLR_BLACK, CLR_WHITE, DT_LEFT | DT_TOP);
            if (used <= 0) break;
            rest += used;
            line.yTop -= kLineHeight;
            line.yBottom -= kLineHeight;
        }
    }
    WinEndPaint(hps);
}

bool TypeCharacter(HWND hwnd, MPARAM mp1, MPARAM mp2) {
    TextState* state = StateOf(hwnd);
    const USHORT flags = SHORT1FROMMP(mp1);
    if (!state || !state->echoesKeys || (flags & KC_KEYUP) || !(flags & KC_CHAR)) return false;
    const char typed = static_cast<char>(SHORT1FROMMP(mp2));
    if (typed == kBackspace) {
        if (state->text.size() > state->typedFrom) state->text.pop_back();
    } else {
        state->text.push_back(typed);
    }
    WinInvalidateRect(hwnd, nullptr, FALSE);
    return true;
}

MRESULT TextClientProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    switch (msg) {
        case WM_PAINT:
            Paint(hwnd);
            return nullptr;
        case WM_CHAR:
            if (TypeCharacter(hwnd, mp1, mp2)) return MRFROMLONG(TRUE);
            break;
    }
    return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

}  // namespace

bool TextClient::Register(HAB hab, const SampleDescription& sample) {
    return WinRegisterClass(hab, sample.clientClass, TextClientProc, CS_SIZEREDRAW, kClientWindowWords);
}

}  // namespace samples
