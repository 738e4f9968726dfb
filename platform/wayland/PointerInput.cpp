#include "wayland/PointerInput.h"

#include <linux/input-event-codes.h>

#include <algorithm>
#include <climits>

#include "platform/win.h"
#include "platform/win_inputstream.h"
#include "platform/win_system.h"

namespace platform::wayland {
namespace {

ULONG PlatformButton(uint32_t button) {
    switch (button) {
        case BTN_LEFT:
            return 1;
        case BTN_RIGHT:
            return 2;
        case BTN_MIDDLE:
            return 3;
        default:
            return 0;
    }
}

LONG ScreenWidth() {
    return WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN);
}

LONG ScreenHeight() {
    return WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN);
}

void FeedLayoutPoint(int x, int y) {
    const POINTL at = ScreenPointOf(x, y);
    InputStream::MovePointer(at.x, at.y);
}

void Ignore() {}

bool Overlap(const LayoutRect& a, const LayoutRect& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

}  // namespace

POINTL ScreenPointOf(int x, int y) {
    const LONG width = ScreenWidth(), height = ScreenHeight();
    return {std::clamp<LONG>(x, 0, width - 1), std::clamp<LONG>(height - 1 - y, 0, height - 1)};
}

POINTL LayoutPointOutside(const LayoutRect& rect, int x, int y, int screenWidth, int screenHeight) {
    struct Side {
        bool open;
        int distance;
        POINTL point;
    };
    const int right = rect.left + rect.width, bottom = rect.top + rect.height;
    const Side sides[] = {
        {rect.top > 0, y - rect.top, {x, rect.top - 1}},
        {bottom < screenHeight, bottom - 1 - y, {x, bottom}},
        {rect.left > 0, x - rect.left, {rect.left - 1, y}},
        {right < screenWidth, right - 1 - x, {right, y}},
    };
    const Side* nearest = nullptr;
    for (const Side& side : sides)
        if (side.open && (nearest == nullptr || side.distance < nearest->distance)) nearest = &side;
    return nearest != nullptr ? nearest->point : POINTL{x, y};
}

LayoutRect RectWithOverlapping(const LayoutRect& rect, const std::vector<LayoutRect>& shown) {
    LayoutRect around = rect;
    for (bool grew = true; grew;) {
        grew = false;
        for (const LayoutRect& other : shown) {
            const int left = std::min(around.left, other.left), top = std::min(around.top, other.top);
            const int right = std::max(around.left + around.width, other.left + other.width);
            const int bottom = std::max(around.top + around.height, other.top + other.height);
            const LayoutRect joined{left, top, right - left, bottom - top};
            if (!Overlap(around, other) || joined == around) continue;
            around = joined;
            grew = true;
        }
    }
    return around;
}

const wl_pointer_listener PointerInput::kListener = {
    .enter = OnEnter,
    .leave = OnLeave,
    .motion = OnMotion,
    .button = OnButton,
    .axis = [](void*, wl_pointer*, uint32_t, uint32_t, wl_fixed_t) { Ignore(); },
    .frame = [](void*, wl_pointer*) { Ignore(); },
    .axis_source = [](void*, wl_pointer*, uint32_t) { Ignore(); },
    .axis_stop = [](void*, wl_pointer*, uint32_t, uint32_t) { Ignore(); },
    .axis_discrete = [](void*, wl_pointer*, uint32_t, int32_t) { Ignore(); },
    .axis_value120 = [](void*, wl_pointer*, uint32_t, int32_t) { Ignore(); },
};

PointerInput::PointerInput(Globals& globals, RectOfSurface rectOf, ShownRects shownRects)
    : globals_(globals), seat_(globals.seat), rectOf_(std::move(rectOf)), shownRects_(std::move(shownRects)) {
    globals.onPointerCapability = [this](uint32_t capabilities) { OnCapabilities(capabilities); };
    OnCapabilities(globals.seatCapabilities);
}

PointerInput::~PointerInput() {
    globals_.onPointerCapability = nullptr;
    if (pointer_ != nullptr) wl_pointer_release(pointer_);
}

void PointerInput::OnCapabilities(uint32_t capabilities) {
    PointerInput& self = *this;
    const bool hasPointer = (capabilities & WL_SEAT_CAPABILITY_POINTER) != 0;
    if (hasPointer && self.pointer_ == nullptr) {
        self.pointer_ = wl_seat_get_pointer(seat_);
        wl_pointer_add_listener(self.pointer_, &kListener, &self);
    } else if (!hasPointer && self.pointer_ != nullptr) {
        wl_pointer_release(self.pointer_);
        self.pointer_ = nullptr;
    }
}

void PointerInput::OnEnter(void* data, wl_pointer*, uint32_t, wl_surface* surface, wl_fixed_t x,
                           wl_fixed_t y) {
    auto& self = *static_cast<PointerInput*>(data);
    self.over_ = self.rectOf_(surface);
    self.leftAt_.reset();
    self.Move(x, y);
}

void PointerInput::OnLeave(void* data, wl_pointer*, uint32_t, wl_surface*) {
    auto& self = *static_cast<PointerInput*>(data);
    if (!self.over_) return;
    const POINTL outside =
        LayoutPointOutside(RectWithOverlapping(*self.over_, self.shownRects_()), self.x_, self.y_,
                           static_cast<int>(ScreenWidth()), static_cast<int>(ScreenHeight()));
    self.over_.reset();
    self.leftAt_ = outside;
}

void PointerInput::FeedDeparture() {
    if (!leftAt_) return;
    FeedLayoutPoint(static_cast<int>(leftAt_->x), static_cast<int>(leftAt_->y));
    leftAt_.reset();
}

void PointerInput::OnMotion(void* data, wl_pointer*, uint32_t, wl_fixed_t x, wl_fixed_t y) {
    static_cast<PointerInput*>(data)->Move(x, y);
}

void PointerInput::OnButton(void* data, wl_pointer*, uint32_t serial, uint32_t, uint32_t button,
                            uint32_t state) {
    auto& self = *static_cast<PointerInput*>(data);
    const ULONG platformButton = PlatformButton(button);
    if (platformButton == 0 || !self.over_) return;
    if (state == WL_POINTER_BUTTON_STATE_PRESSED) self.lastPress_ = serial;
    FeedLayoutPoint(self.x_, self.y_);
    InputStream::Button(platformButton, state == WL_POINTER_BUTTON_STATE_PRESSED);
}

void PointerInput::Move(wl_fixed_t x, wl_fixed_t y) {
    if (!over_) return;
    x_ = over_->left + wl_fixed_to_int(x);
    y_ = over_->top + wl_fixed_to_int(y);
    FeedLayoutPoint(x_, y_);
}

}  // namespace platform::wayland
