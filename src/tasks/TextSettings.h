// The text settings that every flyover window and the Text page share, one set for the whole module: the
// flyovers' background and text colours (RGB) and their font ("points.Face"), with the system's border
// sizes read beside them. They live from the bar object's construction (TextSettingsLoad) to its
// destruction (TextSettingsSave).
#pragma once

#include "platform/types.h"

struct TextSettings {
    LONG clrBackground;
    LONG clrText;
    PSZ textFont;      // heap text with its terminating zero; null before the first load and after a save
    ULONG cbTextFont;  // length of textFont including its zero
    LONG cxBorder;
    LONG cyBorder;
};

extern TextSettings textSettings;

inline constexpr char kDefaultTextFont[] = "8.Helv";
// The longest font text kept from the profile, zero included; a longer value is damaged.
inline constexpr ULONG kMaxTextFont = 128;

// Reads the settings; a missing or damaged key takes its default (the entry-field and output-text system
// colours, "8.Helv").
void TextSettingsLoad();
// Writes the settings and releases the font text.
void TextSettingsSave();
// Replaces the font text by a copy of `pszFont`, releasing the old one.
void TextSettingsReplaceFont(PCSZ pszFont);
