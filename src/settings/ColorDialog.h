// The colour dialog (dialog 450): three sliders for the red, green and blue parts of one colour
// presentation parameter of a sample window. The sample follows the arms while they move; Ok or closing
// the dialog keeps the new colour on the sample, Cancel puts the colour it had before back.
#pragma once

#include "platform/types.h"

// The dialog's creation record, in window word 0 while the dialog lives; the dialog frees it.
struct ColorRequest {
    USHORT cb;
    HWND hwndSample;
    LONG clrSaved;      // the sample's colour before the dialog, 0x00RRGGBB
    ULONG idAttribute;  // PP_FOREGROUNDCOLOR or PP_BACKGROUNDCOLOR
    USHORT red;
    USHORT green;
    USHORT blue;
};
static_assert(sizeof(ColorRequest) == 24);

// The dialog procedure.
MRESULT ColorDialog(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

// Runs the dialog modally, owned by `hwndOwner`, for attribute `idAttribute` of `hwndSample`, from the
// templates of module `hmod`. Returns the dialog's result: 1 for Ok or close, 0 for Cancel.
ULONG RunColorDialog(HMODULE hmod, HWND hwndOwner, HWND hwndSample, ULONG idAttribute);
