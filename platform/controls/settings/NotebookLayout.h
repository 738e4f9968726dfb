// Where the parts of a notebook lie in its window: tabs, back pages, binding, the page, the status line and
// the page buttons, for any of the four tab sides.
#pragma once

#include "platform/types.h"

namespace platform::controls {

struct NotebookLayout {
    NotebookLayout(const RECTL& client, ULONG style, SIZEL majorTab, SIZEL pageButton, LONG lineHeight);

    // The rectangle of the i-th major tab.
    RECTL Tab(LONG index) const;
    // The i-th tab as it is drawn when its page is on top: reaching over the back pages into the top
    // page's edge, so that it joins the page; and as it is drawn otherwise, set back from the page.
    RECTL JoinedTab(LONG index) const;
    RECTL SetBackTab(LONG index) const;
    // `rc` with its side that faces the page moved `by` pixels toward it (away for a negative `by`).
    RECTL TowardPage(RECTL rc, LONG by) const;

    ULONG style;
    SIZEL majorTab;
    RECTL tabArea;    // where the tabs stand
    RECTL backPages;  // the book including the edges of the pages behind
    RECTL face;       // the top page, binding and status line included
    RECTL binding;
    RECTL page;  // where the page window goes
    RECTL status;
    RECTL previousButton;
    RECTL nextButton;
};

}  // namespace platform::controls
