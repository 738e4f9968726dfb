// What the notebook's pages hold and show while they are used: every control lies inside its page, and
// after a click on a page's list box, entry field, check box or colour grid, and then on its tab, every
// control of the page is drawn as a fresh paint of the whole dialog draws it.
#include <cairo.h>

#include <set>
#include <string>
#include <vector>

#include "NotebookTest.h"
#include "SurfacePixels.h"
#include "platform/gpi_surface.h"
#include "platform/sim.h"
#include "platform/win_controls.h"
#include "platform/win_listbox.h"
#include "platform/win_notebook.h"
#include "platform/win_valueset.h"

namespace settingstest {
namespace {

RECTL RectIn(HWND hwnd, HWND top) {
    RECTL rc{};
    WinQueryWindowRect(hwnd, &rc);
    POINTL corners[2] = {{rc.xLeft, rc.yBottom}, {rc.xRight, rc.yTop}};
    WinMapWindowPoints(hwnd, top, corners, 2);
    return RECTL{corners[0].x, corners[0].y, corners[1].x, corners[1].y};
}

std::string ClassOf(HWND hwnd) {
    char name[32] = "";
    WinQueryClassName(hwnd, sizeof name, name);
    return name;
}

// The controls a user clicks into: list boxes, entry fields, check boxes and colour grids.
bool IsClickedKind(HWND control) {
    const std::string cls = ClassOf(control);
    const ULONG kind = WinQueryWindowULong(control, QWL_STYLE) & BS_PRIMARYSTYLES;
    const bool checkBox = cls == WC_BUTTON && (kind == BS_CHECKBOX || kind == BS_AUTOCHECKBOX);
    return WinIsWindowEnabled(control) &&
           (checkBox || cls == WC_LISTBOX || cls == WC_ENTRYFIELD || cls == WC_VALUESET);
}

// One control's pixels in the settings dialog's surface.
struct Drawn {
    HWND control;
    RECTL rect;
    std::vector<LONG> pixels;
};

class PageDrawing : public NotebookTest {
  protected:
    std::vector<Drawn> Snapshot(HWND dialog, HWND page) {
        std::vector<Drawn> shot;
        cairo_surface_t* surface = platform::QueryWindowSurface(dialog);
        for (HWND c = WinQueryWindow(page, QW_TOP); c; c = WinQueryWindow(c, QW_NEXT)) {
            Drawn d{c, RectIn(c, dialog), {}};
            for (LONG y = d.rect.yBottom; y < d.rect.yTop; ++y) {
                for (LONG x = d.rect.xLeft; x < d.rect.xRight; ++x)
                    d.pixels.push_back(testsupport::SurfacePixel(surface, x, y));
            }
            shot.push_back(std::move(d));
        }
        cairo_surface_destroy(surface);
        return shot;
    }

    // Every control of the page shows what it shows once the whole dialog has been painted afresh, in the
    // order of its windows: nothing of it is missing.
    void ExpectAsRepainted(HWND dialog, HWND page, const std::string& what) {
        const std::vector<Drawn> shown = Snapshot(dialog, page);
        WinInvalidateRect(dialog, nullptr, TRUE);
        Settle();
        const std::vector<Drawn> repainted = Snapshot(dialog, page);
        ASSERT_EQ(shown.size(), repainted.size());
        for (size_t i = 0; i < shown.size(); ++i) {
            size_t changed = 0;
            for (size_t p = 0; p < shown[i].pixels.size(); ++p)
                changed += shown[i].pixels[p] != repainted[i].pixels[p];
            EXPECT_EQ(changed, 0u) << what << ": control " << WinQueryWindowUShort(shown[i].control, QWS_ID)
                                   << " of class " << ClassOf(shown[i].control) << " is not drawn as it is";
        }
    }

    void ClickAt(HWND hwnd, POINTL pt) {
        WinMapWindowPoints(hwnd, HWND_DESKTOP, &pt, 1);
        platform::sim::MovePointer(pt.x, pt.y);
        platform::sim::Click(1);
        Settle();
    }

    void ClickMiddle(HWND control) {
        RECTL rc{};
        WinQueryWindowRect(control, &rc);
        ClickAt(control, POINTL{rc.xRight / 2, rc.yTop / 2});
    }

    // Clicks the tab of the page at `index` in the tab order, in the column at the notebook's right.
    void ClickTab(HWND dialog, LONG index) {
        const HWND book = WinWindowFromID(dialog, IDC_NOTEBOOK);
        const MRESULT size = WinSendMsg(book, BKM_QUERYDIMENSIONS, nullptr, MPFROMSHORT(BKA_MAJORTAB));
        const LONG cx = SHORT1FROMMR(size), cy = SHORT2FROMMR(size);
        RECTL rc{};
        WinQueryWindowRect(book, &rc);
        ClickAt(book, POINTL{rc.xRight - cx / 2, rc.yTop - 4 - cy * index - cy / 2});
    }
};

// Each page's controls are clicked twice over, so that a control that a first click enables (the colour
// grid, the key field) is clicked too.
TEST_F(PageDrawing, ClicksOnAPageLeaveItsControlsDrawn) {
    AddPrograms(3);
    std::set<std::string> kindsClicked;
    WithNotebook([&](HWND dialog) {
        for (LONG index = 0; index < LONG(std::size(kPagesInTabOrder)); ++index) {
            const ULONG idDlg = kPagesInTabOrder[index];
            SCOPED_TRACE("page " + std::to_string(idDlg));
            ClickTab(dialog, index);
            const HWND page = Page(dialog, idDlg);
            ASSERT_TRUE(WinIsWindowVisible(page));
            for (int round = 0; round < 2; ++round) {
                for (HWND c = WinQueryWindow(page, QW_TOP); c; c = WinQueryWindow(c, QW_NEXT)) {
                    if (!IsClickedKind(c)) continue;
                    kindsClicked.insert(ClassOf(c));
                    const std::string what =
                        ClassOf(c) + " " + std::to_string(WinQueryWindowUShort(c, QWS_ID));
                    ClickMiddle(c);
                    ExpectAsRepainted(dialog, page, "after a click on " + what);
                    ClickTab(dialog, index);
                    ExpectAsRepainted(dialog, page, "after a click on the tab after " + what);
                }
            }
        }
        Click(dialog, IDD_LOCATION_PAGE, DID_CANCEL);
    });
    EXPECT_EQ(kindsClicked, (std::set<std::string>{WC_BUTTON, WC_ENTRYFIELD, WC_LISTBOX, WC_VALUESET}));
}

// The notebook sizes each page to its page area, which holds every control of the page's template whole.
TEST_F(PageDrawing, EveryPageHoldsAllItsControls) {
    WithNotebook([&](HWND dialog) {
        for (const ULONG idDlg : kPagesInTabOrder) {
            TurnTo(dialog, idDlg);
            const HWND page = Page(dialog, idDlg);
            RECTL inside{};
            WinQueryWindowRect(page, &inside);
            for (HWND c = WinQueryWindow(page, QW_TOP); c; c = WinQueryWindow(c, QW_NEXT)) {
                const RECTL rc = RectIn(c, page);
                EXPECT_TRUE(rc.xLeft >= 0 && rc.yBottom >= 0 && rc.xRight <= inside.xRight &&
                            rc.yTop <= inside.yTop)
                    << "page " << idDlg << ", control " << WinQueryWindowUShort(c, QWS_ID);
            }
        }
        Click(dialog, IDD_LOCATION_PAGE, DID_CANCEL);
    });
}

}  // namespace
}  // namespace settingstest
