// Dialog 450, "Color Selection": one slider each for the red, green and blue parts of a colour, opened
// centred on the pointer. Included by ModuleResources.cpp only.
#pragma once

#include "platform/win_dialogs.h"
#include "platform/win_frame.h"
#include "platform/win_slider.h"
#include "resources/DialogItems.h"
#include "resources/dialog.h"

namespace dravlenresources {

inline constexpr FRAMECDATA kColorDialogFrame = {.cb = sizeof(FRAMECDATA),
                                                 .flCreateFlags = FCF_TITLEBAR | FCF_SYSMENU | FCF_DLGBORDER,
                                                 .hmodResources = 0,
                                                 .idResources = 0};

// 256 increments on both scales, spread over the shaft by the control.
inline constexpr SLDCDATA kColorScale = {.cbSize = sizeof(SLDCDATA),
                                         .usScale1Increments = 256,
                                         .usScale1Spacing = 0,
                                         .usScale2Increments = 256,
                                         .usScale2Spacing = 0};

// SLS_OWNERDRAW makes the slider ask its owner to paint its parts, so the dialog procedure takes
// part in how it looks. SLS_SNAPTOINCREMENT keeps the arm on one of the 256 increments, that is 0
// to 255.
inline constexpr ULONG kColorSliderStyle = WS_VISIBLE | WS_TABSTOP | SLS_HORIZONTAL | SLS_BOTTOM |
                                           SLS_SNAPTOINCREMENT | SLS_BUTTONSRIGHT | SLS_OWNERDRAW |
                                           SLS_RIBBONSTRIP;

// All sliders point at the one kColorScale, so a change there alters the three together. The left
// edge of 36 is where the labels end (6 + 30).
constexpr DLGITEMTEMPLATE ColorSlider(ULONG id, SHORT y, std::span<const PRESPARAMTEMPLATE> presParams = {}) {
    return {.pszClass = WC_SLIDER,
            .flStyle = kColorSliderStyle,
            .id = static_cast<USHORT>(id),
            .x = 36,
            .y = y,
            .cx = 280,
            .cy = 16,
            .presParams = presParams,
            .pCtlData = &kColorScale,
            .cbCtlData = sizeof kColorScale};
}

// `style` is added to the common button bits, so 0 gives a plain push button and BS_DEFAULT the
// one that Enter presses.
constexpr DLGITEMTEMPLATE ColorButton(std::string_view text, ULONG id, SHORT x, ULONG style) {
    return {.pszClass = WC_BUTTON,
            .pszText = text,
            .flStyle = WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON | style,
            .id = static_cast<USHORT>(id),
            .x = x,
            .y = 4,
            .cx = 40,
            .cy = 14};
}

// Each label shares its y and height with its slider: 60 for red, 44 for green, 28 for blue. Move
// both together. Tab order follows the order of the entries.
inline constexpr DLGITEMTEMPLATE kColorControls[] = {
    Text("~Red", DT_MNEMONIC | DT_BOTTOM, 6, 60, 30, 16),
    Text("~Green", DT_MNEMONIC | DT_BOTTOM, 6, 44, 30, 16),
    Text("~Blue", DT_MNEMONIC | DT_BOTTOM, 6, 28, 30, 16),
    ColorSlider(IDC_RED, 60, kHelv8),
    ColorSlider(IDC_GREEN, 44),
    ColorSlider(IDC_BLUE, 28),
    ColorButton("Ok", DID_OK, 120, BS_DEFAULT),
    ColorButton("Cancel", DID_CANCEL, 168, 0),
};

// FS_MOUSEALIGN takes x and y relative to the pointer, so x = -161, half of the width 322, centres
// the dialog horizontally, while y = 0 puts its bottom edge level with the pointer. A new cx needs
// a new x.
inline constexpr DLGITEMTEMPLATE kColorDialog = {
    .pszClass = WC_FRAME,
    .pszText = "Color Selection",
    .flStyle = WS_VISIBLE | WS_CLIPSIBLINGS | WS_SAVEBITS | FS_DLGBORDER | FS_MOUSEALIGN,
    .id = IDD_COLOR,
    .x = -161,
    .y = 0,
    .cx = 322,
    .cy = 84,
    .pCtlData = &kColorDialogFrame,
    .cbCtlData = sizeof kColorDialogFrame,
    .children = kColorControls,
};

}  // namespace dravlenresources
