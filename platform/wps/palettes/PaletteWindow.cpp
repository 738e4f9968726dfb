/*
 * Runs one palette's frame and client window. Open creates both and stores the object's pointer in
 * the client's window words, after which ClientProc routes messages to Handle. Button presses set
 * the selection and start a drag; moves and releases then go to the drag in screen coordinates.
 * All state of an open window is reset on WM_DESTROY rather than in Close, so whichever way the
 * window goes, the next Open builds a new one.
 */
#include "wps/palettes/PaletteWindow.h"

#include "platform/gpi.h"
#include "platform/gpi_colors.h"
#include "platform/win.h"
#include "platform/win_frame.h"
#include "platform/win_input.h"
#include "platform/win_system.h"

namespace platform::wps {
namespace {

constexpr char kClientClass[] = "WPPalette";
constexpr ULONG kFrameFlags = FCF_TITLEBAR | FCF_SYSMENU | FCF_BORDER;

// The message packs each coordinate into 16 bits. The SHORT casts keep the sign, so a pointer 5
// pixels left of the client (0xFFFB) becomes -5 and not 65531.
POINTL PointOf(MPARAM mp) {
    return POINTL{SHORT(SHORT1FROMMP(mp)), SHORT(SHORT2FROMMP(mp))};
}

}  // namespace

// drag_ is built from *palette_, so palette_ must stay declared before drag_ in the class: members
// are initialised in declaration order.
PaletteWindow::PaletteWindow(std::unique_ptr<Palette> palette)
    : palette_(std::move(palette)), drag_(*palette_) {}

PaletteWindow::~PaletteWindow() {
    Close();
}

HWND PaletteWindow::Open(POINTL topRight) {
    if (!frame_) {
        // The extra window data has room for one pointer, which Open stores at QWL_USER and
        // ClientProc reads back.
        WinRegisterClass(WinQueryAnchorBlock(HWND_DESKTOP), kClientClass, ClientProc, 0,
                         sizeof(PaletteWindow*));
        ULONG flags = kFrameFlags;
        const HWND frame = WinCreateStdWindow(HWND_DESKTOP, 0, &flags, kClientClass, palette_->Title(), 0,
                                              NULLHANDLE, 0, &client_);
        // frame_ is still null here, so the next Open tries the creation again.
        if (!frame) return NULLHANDLE;
        frame_ = frame;
        WinSetWindowPtr(client_, QWL_USER, this);
        FitFrameToClient(topRight);
    }
    WinSetWindowPos(frame_, HWND_TOP, 0, 0, 0, 0, SWP_SHOW | SWP_ZORDER | SWP_ACTIVATE);
    return frame_;
}

// Destroying the frame destroys its client too, and the client's WM_DESTROY clears frame_, so
// closing twice does nothing.
void PaletteWindow::Close() {
    if (const HWND frame = frame_.load()) WinDestroyWindow(frame);
}

bool PaletteWindow::ItemCenter(std::size_t index, POINTL* center) const {
    if (!client_ || index >= palette_->ItemCount()) return false;
    const RECTL r = palette_->ItemRect(index);
    *center = ToScreen(POINTL{(r.xLeft + r.xRight) / 2, (r.yBottom + r.yTop) / 2});
    return true;
}

// The frame's borders and title bar are whatever the frame makes of its flags: size it once, measure the
// client it got, and grow it by what the client lacks.
void PaletteWindow::FitFrameToClient(POINTL topRight) {
    const SIZEL want = palette_->ClientSize();
    WinSetWindowPos(frame_, NULLHANDLE, 0, 0, want.cx, want.cy, SWP_SIZE);
    RECTL got{};
    WinQueryWindowRect(client_, &got);
    // The shortfall is want - got, so the new size is want + (want - got). With a wanted width of
    // 200 and a client of 190, the frame becomes 210 wide and the client 200.
    const LONG cx = 2 * want.cx - (got.xRight - got.xLeft);
    const LONG cy = 2 * want.cy - (got.yTop - got.yBottom);
    // Window positions name the lower-left corner, so the full size is subtracted from the
    // upper-right corner.
    WinSetWindowPos(frame_, NULLHANDLE, topRight.x - cx, topRight.y - cy, cx, cy, SWP_MOVE | SWP_SIZE);
}

MRESULT PaletteWindow::ClientProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    // The pointer is null for messages sent while the window is being created; those get default
    // processing.
    auto* self = static_cast<PaletteWindow*>(WinQueryWindowPtr(hwnd, QWL_USER));
    return self ? self->Handle(hwnd, msg, mp1, mp2) : WinDefWindowProc(hwnd, msg, mp1, mp2);
}

MRESULT PaletteWindow::Handle(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    switch (msg) {
        case WM_PAINT:
            Paint();
            return 0;
        case WM_BUTTON1DOWN:
            OnButton1Down(PointOf(mp1));
            return MRFROMLONG(TRUE);
        case WM_MOUSEMOVE:
            if (OnMouseMove(PointOf(mp1))) return MRFROMLONG(TRUE);
            break;
        case WM_BUTTON1UP:
            if (OnButton1Up(PointOf(mp1), SHORT2FROMMP(mp2))) return MRFROMLONG(TRUE);
            break;
        case WM_CLOSE:
            Close();
            return 0;
        case WM_DESTROY:
            // The drag ends while client_ still holds the handle it was started with.
            drag_.End();
            frame_ = NULLHANDLE;
            client_ = NULLHANDLE;
            selection_.reset();
            break;
    }
    return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

void PaletteWindow::Paint() {
    RECTL area{};
    const HPS hps = WinBeginPaint(client_, NULLHANDLE, nullptr);
    // Switches the presentation space to RGB values instead of colour indexes, so it has to come
    // before the drawing.
    GpiCreateLogColorTable(hps, 0, LCOLF_RGB, 0, 0, nullptr);
    WinQueryWindowRect(client_, &area);
    WinFillRect(hps, &area, SYSCLR_DIALOGBACKGROUND);
    // An empty selection_ compares unequal to every index, so no item is marked then.
    for (std::size_t i = 0; i < palette_->ItemCount(); ++i) palette_->PaintItem(hps, i, selection_ == i);
    WinEndPaint(hps);
}

void PaletteWindow::OnButton1Down(POINTL inClient) {
    const std::optional<std::size_t> item = palette_->ItemAt(inClient);
    // A press between items keeps the current selection and starts no drag.
    if (!item) return;
    Select(*item);
    drag_.Press(client_, *item, ToScreen(inClient));
}

bool PaletteWindow::OnMouseMove(POINTL inClient) {
    return drag_.Move(ToScreen(inClient));
}

bool PaletteWindow::OnButton1Up(POINTL inClient, USHORT keyFlags) {
    return drag_.Release(ToScreen(inClient), (keyFlags & KC_CTRL) != 0);
}

void PaletteWindow::Select(std::size_t index) {
    if (selection_ == index) return;
    selection_ = index;
    // The whole client is invalidated because the old item must lose its mark as well as the new
    // one gain it.
    WinInvalidateRect(client_, nullptr, FALSE);
}

POINTL PaletteWindow::ToScreen(POINTL inClient) const {
    WinMapWindowPoints(client_, HWND_DESKTOP, &inClient, 1);
    return inClient;
}

}  // namespace platform::wps
