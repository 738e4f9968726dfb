#include "controls/settings/ScrollBar.h"

#include <algorithm>

#include "controls/settings/SettingsPainting.h"

namespace platform::controls {

ScrollBar::ScrollBar(const RECTL& bar, bool vertical, const ScrollRange& range)
    : bar_(bar),
      vertical_(vertical),
      side_(vertical ? bar.xRight - bar.xLeft : bar.yTop - bar.yBottom),
      length_(vertical ? bar.yTop - bar.yBottom : bar.xRight - bar.xLeft),
      hidden_(std::max<LONG>(0, range.total - range.visible)) {
    const LONG trough = std::max<LONG>(0, length_ - 2 * side_);
    if (hidden_ == 0) {
        thumbStart_ = thumbEnd_ = side_;  // nothing to scroll: no thumb
        return;
    }
    const LONG thumb =
        std::clamp<LONG>(trough * range.visible / range.total, std::min(side_ / 2, trough), trough);
    thumbStart_ = side_ + (trough - thumb) * std::clamp<LONG>(range.first, 0, hidden_) / hidden_;
    thumbEnd_ = thumbStart_ + thumb;
}

LONG ScrollBar::Grip(LONG x, LONG y) const {
    return Along(x, y) - thumbStart_;
}

LONG ScrollBar::FirstWhenDragged(LONG x, LONG y, LONG grip) const {
    const LONG travel = length_ - 2 * side_ - (thumbEnd_ - thumbStart_);
    if (travel <= 0) return 0;
    const LONG start = std::clamp<LONG>(Along(x, y) - grip - side_, 0, travel);
    return (start * hidden_ + travel / 2) / travel;
}

RECTL ScrollBar::Part(LONG from, LONG to) const {
    if (vertical_) return RECTL{bar_.xLeft, bar_.yTop - to, bar_.xRight, bar_.yTop - from};
    return RECTL{bar_.xLeft + from, bar_.yBottom, bar_.xLeft + to, bar_.yTop};
}

LONG ScrollBar::Along(LONG x, LONG y) const {
    return vertical_ ? bar_.yTop - 1 - y : x - bar_.xLeft;
}

ScrollHit ScrollBar::HitTest(LONG x, LONG y) const {
    if (!Contains(bar_, x, y)) return ScrollHit::None;
    const LONG at = Along(x, y);
    if (at < side_) return ScrollHit::LineBack;
    if (at >= length_ - side_) return ScrollHit::LineForward;
    if (thumbEnd_ == thumbStart_) return ScrollHit::None;
    if (at < thumbStart_) return ScrollHit::PageBack;
    if (at >= thumbEnd_) return ScrollHit::PageForward;
    return ScrollHit::Thumb;
}

void ScrollBar::Paint(HPS hps) const {
    WinFillRect(hps, &bar_, SYSCLR_SCROLLBAR);
    DrawArrowButton(hps, Part(0, side_), vertical_ ? ArrowDirection::Up : ArrowDirection::Left, false);
    DrawArrowButton(hps, Part(length_ - side_, length_),
                    vertical_ ? ArrowDirection::Down : ArrowDirection::Right, false);
    if (thumbEnd_ == thumbStart_) return;
    const RECTL thumb = Part(thumbStart_, thumbEnd_);
    WinFillRect(hps, &thumb, SYSCLR_BUTTONMIDDLE);
    DrawEdges(hps, thumb, true);
}

}  // namespace platform::controls
