#include "tasks/TextSettings.h"

#include <cstring>

#include "foundation/GuardedHeap.h"
#include "platform/win.h"
#include "tasks/Ini.h"

TextSettings textSettings{};

namespace {

constexpr char kKeyBackground[] = "clrBackground";
constexpr char kKeyText[] = "clrText";
constexpr char kKeyFont[] = "textFont";

LONG ReadColor(PCSZ key, LONG sysColor) {
    LONG rgb = 0;
    return IniRead(key, &rgb, sizeof rgb) ? rgb : WinQuerySysColor(HWND_DESKTOP, sysColor, 0);
}

void SetFont(PCSZ pszFont, ULONG cchFont) {
    textSettings.textFont = static_cast<PSZ>(MemAlloc(cchFont + 1));
    std::memcpy(textSettings.textFont, pszFont, cchFont);
    textSettings.textFont[cchFont] = '\0';
    textSettings.cbTextFont = cchFont + 1;
}

// The stored font text up to its first zero; a value without a zero, too long, or empty is damaged and gives
// the default font.
void ReadFont() {
    char value[kMaxTextFont];
    const ULONG size = IniQuerySize(kKeyFont);
    if (size != 0 && size <= kMaxTextFont && IniRead(kKeyFont, value, size)) {
        const ULONG cchFont = static_cast<ULONG>(strnlen(value, size));
        if (cchFont != 0 && cchFont < size) return SetFont(value, cchFont);
    }
    SetFont(kDefaultTextFont, sizeof kDefaultTextFont - 1);
}

}  // namespace

void TextSettingsLoad() {
    textSettings.cxBorder = WinQuerySysValue(HWND_DESKTOP, SV_CXBORDER);
    textSettings.cyBorder = WinQuerySysValue(HWND_DESKTOP, SV_CYBORDER);
    textSettings.clrBackground = ReadColor(kKeyBackground, SYSCLR_ENTRYFIELD);
    textSettings.clrText = ReadColor(kKeyText, SYSCLR_OUTPUTTEXT);
    ReadFont();
}

void TextSettingsSave() {
    IniWrite(kKeyBackground, &textSettings.clrBackground, sizeof textSettings.clrBackground);
    IniWrite(kKeyText, &textSettings.clrText, sizeof textSettings.clrText);
    if (textSettings.textFont == nullptr) return;
    IniWrite(kKeyFont, textSettings.textFont, textSettings.cbTextFont);
    MemFree(textSettings.textFont);
    textSettings.textFont = nullptr;
}

// The old text is released only once the new one is in place, so that running out of memory on the way
// leaves the settings holding the old text rather than a released block.
void TextSettingsReplaceFont(PCSZ pszFont) {
    const PSZ old = textSettings.textFont;
    SetFont(pszFont, static_cast<ULONG>(std::strlen(pszFont)));
    if (old != nullptr) MemFree(old);
}
