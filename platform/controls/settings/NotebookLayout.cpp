#include "controls/settings/NotebookLayout.h"

#include <algorithm>

#include "platform/win_notebook.h"

namespace platform::controls {

namespace {

constexpr LONG kBackPages = 5;
constexpr LONG kBinding = 12;
// How far a tab whose page is not on top stands back from the page.
constexpr LONG kSetBack = 2;

bool TabsInColumn(ULONG style) {
    return !(style & (BKS_MAJORTABTOP | BKS_MAJORTABBOTTOM));
}

}  // namespace

NotebookLayout::NotebookLayout(const RECTL& client, ULONG style_, SIZEL majorTab_, SIZEL pageButton,
                               LONG lineHeight)
    : style(style_), majorTab(majorTab_) {
    backPages = client;
    if (style & BKS_MAJORTABLEFT) {
        tabArea = RECTL{client.xLeft, client.yBottom, client.xLeft + majorTab.cx, client.yTop};
        backPages.xLeft = tabArea.xRight;
    } else if (style & BKS_MAJORTABTOP) {
        tabArea = RECTL{client.xLeft, client.yTop - majorTab.cy, client.xRight, client.yTop};
        backPages.yTop = tabArea.yBottom;
    } else if (style & BKS_MAJORTABBOTTOM) {
        tabArea = RECTL{client.xLeft, client.yBottom, client.xRight, client.yBottom + majorTab.cy};
        backPages.yBottom = tabArea.yTop;
    } else {
        tabArea = RECTL{client.xRight - majorTab.cx, client.yBottom, client.xRight, client.yTop};
        backPages.xRight = tabArea.xLeft;
    }
    face = backPages;
    const bool right = style & (BKS_BACKPAGESBR | BKS_BACKPAGESTR);
    const bool bottom = style & (BKS_BACKPAGESBR | BKS_BACKPAGESBL);
    (right ? face.xRight : face.xLeft) += right ? -kBackPages : kBackPages;
    (bottom ? face.yBottom : face.yTop) += bottom ? kBackPages : -kBackPages;
    const bool bindRight = style & BKS_MAJORTABLEFT;
    binding = bindRight ? RECTL{face.xRight - kBinding, face.yBottom, face.xRight, face.yTop}
                        : RECTL{face.xLeft, face.yBottom, face.xLeft + kBinding, face.yTop};
    const LONG inner = bindRight ? face.xLeft + 2 : binding.xRight + 2;
    const LONG innerRight = bindRight ? binding.xLeft - 2 : face.xRight - 2;
    const LONG stripHeight = std::max(pageButton.cy, lineHeight) + 4;
    status = RECTL{inner, face.yBottom + 2, innerRight - 2 * pageButton.cx, face.yBottom + 2 + stripHeight};
    nextButton =
        RECTL{innerRight - pageButton.cx, status.yBottom, innerRight, status.yBottom + pageButton.cy};
    previousButton =
        RECTL{nextButton.xLeft - pageButton.cx, nextButton.yBottom, nextButton.xLeft, nextButton.yTop};
    page = RECTL{inner, status.yTop + 2, innerRight, face.yTop - 2};
}

RECTL NotebookLayout::Tab(LONG index) const {
    if (TabsInColumn(style)) {
        const LONG top = face.yTop - 4 - index * majorTab.cy;
        return RECTL{tabArea.xLeft, top - majorTab.cy, tabArea.xRight, top};
    }
    const LONG left = face.xLeft + kBinding + 4 + index * majorTab.cx;
    return RECTL{left, tabArea.yBottom, left + majorTab.cx, tabArea.yTop};
}

RECTL NotebookLayout::JoinedTab(LONG index) const {
    RECTL tab = Tab(index);
    if (style & BKS_MAJORTABLEFT)
        tab.xRight = face.xLeft + 1;
    else if (style & BKS_MAJORTABTOP)
        tab.yBottom = face.yTop - 1;
    else if (style & BKS_MAJORTABBOTTOM)
        tab.yTop = face.yBottom + 1;
    else
        tab.xLeft = face.xRight - 1;
    return tab;
}

RECTL NotebookLayout::SetBackTab(LONG index) const {
    return TowardPage(Tab(index), -kSetBack);
}

RECTL NotebookLayout::TowardPage(RECTL rc, LONG by) const {
    if (style & BKS_MAJORTABLEFT)
        rc.xRight += by;
    else if (style & BKS_MAJORTABTOP)
        rc.yBottom -= by;
    else if (style & BKS_MAJORTABBOTTOM)
        rc.yTop += by;
    else
        rc.xLeft -= by;
    return rc;
}

}  // namespace platform::controls
