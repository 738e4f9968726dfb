/*
 * Lets the user mix a colour with three sliders while a sample window shows each change at once.
 * RunColorDialog allocates a ColorRequest, fills it from the sample's colour and passes it to
 * WM_INITDLG, which stores it in the dialog's window words for the other handlers. Since arm moves
 * write straight to the sample, Ok only closes the dialog and Cancel must restore the saved
 * colour. Once the dialog has taken the record, WM_DESTROY frees it.
 */
#include "settings/ColorDialog.h"

#include <algorithm>

#include "foundation/GuardedHeap.h"
#include "platform/gpi.h"
#include "platform/gpi_colors.h"
#include "platform/win.h"
#include "platform/win_dialogs.h"
#include "platform/win_messages.h"
#include "platform/win_presparams.h"
#include "platform/win_slider.h"
#include "resources/dialog.h"

namespace {

// One slider per colour part: its id, the ribbon's colour and where its part sits in the RGB value.
struct ColorPart {
    ULONG idSlider;
    LONG clrRibbon;
    // A pointer to member lets the same table entry both read the starting value and store the new
    // one.
    USHORT ColorRequest::*part;
};

constexpr ColorPart kParts[] = {
    {IDC_RED, CLR_RED, &ColorRequest::red},
    {IDC_GREEN, CLR_GREEN, &ColorRequest::green},
    {IDC_BLUE, CLR_BLUE, &ColorRequest::blue},
};
static_assert(std::size(kParts) == 3);

constexpr LONG kLastIncrement = 255;
constexpr LONG kTickStep = 8;
constexpr LONG kMinTickLength = 2;
constexpr LONG kScaleStep = 64;

// Gives null for an id that is not one of the sliders, so callers must check before using the
// result.
const ColorPart* PartOf(ULONG idSlider) {
    for (const ColorPart& p : kParts) {
        if (p.idSlider == idSlider) return &p;
    }
    return nullptr;
}

ColorRequest* RequestOf(HWND hwnd) {
    return static_cast<ColorRequest*>(WinQueryWindowPtr(hwnd, QWL_USER));
}

// Packs the parts as 0xRRGGBB: 255, 128 and 0 give 0xFF8000. Each part must stay within 0 to 255,
// or it would spill into its neighbour.
LONG Rgb(const ColorRequest& request) {
    return (LONG(request.red) << 16) | (LONG(request.green) << 8) | LONG(request.blue);
}

// The red slider alone carries the scale: texts every 64 increments and at the end, ticks every 8 and at
// the end.
void MarkRedScale(HWND hwndRed, LONG armHeight) {
    // An arm height of 28 gives ticks of 3; below 24 the minimum of 2 takes over.
    const LONG tickLength = std::max(kMinTickLength, armHeight / 8);
    for (LONG i = 0; i <= kLastIncrement; i += kTickStep) {
        WinSendMsg(hwndRed, SLM_SETTICKSIZE, MPFROM2SHORT(USHORT(i), USHORT(tickLength)), nullptr);
    }
    // Steps of 8 stop at 248, so the last increment needs a tick of its own.
    WinSendMsg(hwndRed, SLM_SETTICKSIZE, MPFROM2SHORT(USHORT(kLastIncrement), USHORT(tickLength)), nullptr);
    static constexpr const char* kScaleTexts[] = {"0", "64", "128", "192"};
    for (LONG i = 0; i < LONG(std::size(kScaleTexts)); ++i) {
        WinSendMsg(hwndRed, SLM_SETSCALETEXT, MPFROMSHORT(USHORT(i * kScaleStep)),
                   MPFROMP(const_cast<char*>(kScaleTexts[i])));
    }
    WinSendMsg(hwndRed, SLM_SETSCALETEXT, MPFROMSHORT(USHORT(kLastIncrement)),
               MPFROMP(const_cast<char*>("255")));
}

MRESULT OnInitDlg(HWND hwnd, ColorRequest* request) {
    // Stored before the sliders are set up, because OnArmMoved finds the record only through the
    // window.
    WinSetWindowPtr(hwnd, QWL_USER, request);
    RECTL rc{};
    WinQueryWindowRect(WinWindowFromID(hwnd, IDC_RED), &rc);
    // The arm takes 7/12 of the slider's height, multiplied first to limit rounding loss: 48 gives
    // 28, and the arm width below becomes 2 * 28 / 3 = 18.
    const auto armHeight = static_cast<USHORT>((rc.yTop - rc.yBottom) * 7 / 12);
    MarkRedScale(WinWindowFromID(hwnd, IDC_RED), armHeight);
    for (const ColorPart& p : kParts) {
        const HWND slider = WinWindowFromID(hwnd, p.idSlider);
        WinSendMsg(slider, SLM_SETSLIDERINFO, MPFROM2SHORT(SMA_SLIDERARMDIMENSIONS, 0),
                   MPFROM2SHORT(USHORT(2 * armHeight / 3), armHeight));
        WinSendMsg(slider, SLM_SETSLIDERINFO, MPFROM2SHORT(SMA_SLIDERARMPOSITION, SMA_INCREMENTVALUE),
                   MPFROMSHORT(request->*p.part));
    }
    WinSetWindowText(hwnd, request->idAttribute == PP_FOREGROUNDCOLOR ? "Text color selection"
                                                                      : "Background color selection");
    return MRFROMLONG(FALSE);
}

// An arm moved: its increment becomes that part of the colour, and the sample takes the colour at once.
void OnArmMoved(HWND hwnd, ULONG idSlider) {
    const ColorPart* p = PartOf(idSlider);
    ColorRequest* request = RequestOf(hwnd);
    if (p == nullptr || request == nullptr) return;
    const MRESULT position = WinSendMsg(WinWindowFromID(hwnd, idSlider), SLM_QUERYSLIDERINFO,
                                        MPFROM2SHORT(SMA_SLIDERARMPOSITION, SMA_INCREMENTVALUE), nullptr);
    // Only the moved part changes; the other two keep their values in the record, so the full
    // colour can be rebuilt without asking their sliders.
    request->*p->part = SHORT1FROMMR(position);
    LONG rgb = Rgb(*request);
    WinSetPresParam(request->hwndSample, request->idAttribute, sizeof rgb, &rgb);
}

MRESULT OnControl(HWND hwnd, MPARAM mp1) {
    const USHORT code = SHORT2FROMMP(mp1);
    // SLN_SLIDERTRACK arrives while the arm is dragged and SLN_CHANGE when its position has
    // changed, so the sample follows during the drag too.
    if (code == SLN_CHANGE || code == SLN_SLIDERTRACK) OnArmMoved(hwnd, SHORT1FROMMP(mp1));
    return nullptr;
}

// Only the ribbon strip is drawn here, in the slider's own colour; the slider draws the other parts.
MRESULT OnDrawItem(MPARAM mp1, MPARAM mp2) {
    const ColorPart* p = PartOf(SHORT1FROMMP(mp1));
    auto* item = static_cast<OWNERITEM*>(mp2);
    // FALSE leaves the part to the slider's own drawing; TRUE below reports it as done.
    if (p == nullptr || item == nullptr || item->idItem != LONG(SDA_RIBBONSTRIP)) return MRFROMLONG(FALSE);
    WinFillRect(item->hps, &item->rclItem, p->clrRibbon);
    return MRFROMLONG(TRUE);
}

// Undoes all arm moves by writing clrSaved back to the same attribute, then ends the dialog with
// 0.
void Cancel(HWND hwnd) {
    if (ColorRequest* request = RequestOf(hwnd)) {
        WinSetPresParam(request->hwndSample, request->idAttribute, sizeof request->clrSaved,
                        &request->clrSaved);
    }
    WinDismissDlg(hwnd, 0);
}

MRESULT OnCommand(HWND hwnd, MPARAM mp1, MPARAM mp2) {
    switch (SHORT1FROMMP(mp1)) {
        case DID_OK:
            WinDismissDlg(hwnd, 1);
            return nullptr;
        case DID_CANCEL:
            Cancel(hwnd);
            return nullptr;
    }
    return WinDefDlgProc(hwnd, WM_COMMAND, mp1, mp2);
}

// The record goes with the dialog; the default processing then ends the dialog's own state.
MRESULT OnDestroy(HWND hwnd, MPARAM mp1, MPARAM mp2) {
    if (ColorRequest* request = RequestOf(hwnd)) {
        // Cleared before the record is freed, so that a later message finds null instead of a
        // dangling pointer.
        WinSetWindowPtr(hwnd, QWL_USER, nullptr);
        MemFree(request);
    }
    return WinDefDlgProc(hwnd, WM_DESTROY, mp1, mp2);
}

}  // namespace

MRESULT ColorDialog(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    switch (msg) {
        case WM_INITDLG:
            return OnInitDlg(hwnd, static_cast<ColorRequest*>(mp2));
        case WM_CONTROL:
            return OnControl(hwnd, mp1);
        case WM_DRAWITEM:
            return OnDrawItem(mp1, mp2);
        case WM_COMMAND:
            return OnCommand(hwnd, mp1, mp2);
        case WM_CLOSE:
            // Closing the window counts as Ok: the result is 1 and the chosen colour stays.
            WinDismissDlg(hwnd, 1);
            return nullptr;
        case WM_DESTROY:
            return OnDestroy(hwnd, mp1, mp2);
    }
    return WinDefDlgProc(hwnd, msg, mp1, mp2);
}

// Returns 1 when the colour is kept, 0 after Cancel, or DID_ERROR when the dialog could not be
// loaded.
ULONG RunColorDialog(HMODULE hmod, HWND hwndOwner, HWND hwndSample, ULONG idAttribute) {
    auto* request = static_cast<ColorRequest*>(MemAllocZero(1, sizeof(ColorRequest)));
    request->cb = sizeof(ColorRequest);
    request->hwndSample = hwndSample;
    request->idAttribute = idAttribute;
    // QPF_NOINHERIT asks for the sample's own colour, not one inherited from its owner.
    WinQueryPresParam(hwndSample, idAttribute, 0, nullptr, sizeof request->clrSaved, &request->clrSaved,
                      QPF_NOINHERIT);
    // The reverse of Rgb: 0x336699 splits into 0x33, 0x66 and 0x99, which become the arms'
    // starting positions.
    request->red = USHORT((request->clrSaved >> 16) & 0xFF);
    request->green = USHORT((request->clrSaved >> 8) & 0xFF);
    request->blue = USHORT(request->clrSaved & 0xFF);
    const ULONG result = WinDlgBox(HWND_DESKTOP, hwndOwner, ColorDialog, hmod, IDD_COLOR, request);
    // A dialog that could not be loaded never took the record.
    if (result == DID_ERROR) MemFree(request);
    // Do not read the record here, since it has been freed on either path.
    return result;
}
