// DRAVLEN's resources as a loaded module offers them: every item of the two popup menus with its id, text
// and initial state, and the pointers and icon with the shapes they must show.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/dos_module.h"
#include "platform/gpi.h"
#include "platform/gpi_surface.h"
#include "platform/win.h"
#include "platform/win_controls.h"
#include "platform/win_dialogs.h"
#include "platform/win_menus.h"
#include "resources/dialog.h"

namespace {

constexpr char kModule[] = "dravlenresourcemodule";

// One expected menu entry. A tilde in the text marks the mnemonic letter and is compared like any
// other character.
struct MenuItem {
    ULONG id;  // 0 for a separator
    const char* text;
    bool disabled;
};

// Order matters here, since ExpectMenu compares by position. The five window actions between the
// first two separators are the only place where disabled entries occur, and Show is the one among
// them that starts enabled.
const std::vector<MenuItem> kTaskMenu = {
    {IDM_CLOSE, "~Close", false},
    {0, "", false},
    {IDM_SHOW, "~Show", false},
    {IDM_MINIMIZE, "Mi~nimize", true},
    {IDM_MAXIMIZE, "Ma~ximize", true},
    {IDM_HIDE, "~Hide", true},
    {IDM_RESTORE, "~Restore", true},
    {0, "", false},
    {IDM_IGNORE, "~Ignore", false},
    {0, "", false},
    {IDM_CLOSE_ALL, "~Close all", false},
    {IDM_MINIMIZE_ALL, "Mi~nimize all", false},
    {0, "", false},
    {IDM_SETTINGS, "~Dravlen settings", false},
    {IDM_SHUTDOWN, "Sh~utdown dravlen", false},
    {0, "", false},
    {IDM_HELP, "~Help", false},
};

const std::vector<MenuItem> kBarMenu = {
    {IDM_SETTINGS, "~Dravlen settings", false},
    {IDM_SHUTDOWN, "Sh~utdown dravlen", false},
    {0, "", false},
    {IDM_CLOSE_ALL, "~Close all", false},
    {IDM_MINIMIZE_ALL, "Mi~nimize all", false},
    {0, "", false},
    {IDM_HELP, "~Help", false},
};

class ResourcesTest : public ::testing::Test {
  protected:
    // A fatal failure here skips the test body, but TearDown still runs.
    void SetUp() override {
        hab = WinInitialize(0);
        hmq = WinCreateMsgQueue(hab, 0);
        char failed[64] = "";
        ASSERT_EQ(DosLoadModule(failed, sizeof failed, kModule, &hmod), NO_ERROR) << failed;
    }
    void TearDown() override {
        DosFreeModule(hmod);
        WinDestroyMsgQueue(hmq);
        WinTerminate(hab);
    }

    HAB hab = NULLHANDLE;
    HMQ hmq = NULLHANDLE;
    HMODULE hmod = NULLHANDLE;
};

// Walks the menu by position to learn each id, then asks for style, text and attributes by that
// id. This works because every item that is not a separator has an id of its own within its menu.
void ExpectMenu(HWND hwndMenu, const std::vector<MenuItem>& expected) {
    ASSERT_NE(hwndMenu, NULLHANDLE);
    const LONG count = LONGFROMMR(WinSendMsg(hwndMenu, MM_QUERYITEMCOUNT, nullptr, nullptr));
    // Must be fatal: the loop indexes expected by the menu's own count, so a longer menu would
    // read past the vector's end.
    ASSERT_EQ(count, static_cast<LONG>(expected.size()));
    for (LONG position = 0; position < count; ++position) {
        const MenuItem& item = expected[size_t(position)];
        SCOPED_TRACE(std::string("position ").append(std::to_string(position)).append(" ").append(item.text));
        const ULONG id =
            SHORT1FROMMR(WinSendMsg(hwndMenu, MM_ITEMIDFROMPOSITION, MPFROMSHORT(position), nullptr));
        EXPECT_EQ(id, item.id);
        MENUITEM record{};
        // Separators share id 0, so this query cannot tell one from another; their places are
        // checked by the id found at each position. FALSE keeps the search out of submenus.
        WinSendMsg(hwndMenu, MM_QUERYITEM, MPFROM2SHORT(id, FALSE), &record);
        EXPECT_EQ((record.afStyle & MIS_SEPARATOR) != 0, item.id == 0);
        // Separators have no text or disabled state worth comparing, and id 0 would not single one
        // out.
        if (item.id == 0) continue;
        char text[64] = "";
        WinSendMsg(hwndMenu, MM_QUERYITEMTEXT, MPFROM2SHORT(id, sizeof text), text);
        EXPECT_STREQ(text, item.text);
        // The reply holds only the attribute bits in the mask, so any nonzero value means
        // disabled.
        const ULONG disabled = SHORT1FROMMR(
            WinSendMsg(hwndMenu, MM_QUERYITEMATTR, MPFROM2SHORT(id, FALSE), MPFROMSHORT(MIA_DISABLED)));
        EXPECT_EQ(disabled != 0, item.disabled);
    }
}

TEST_F(ResourcesTest, TaskButtonMenuHasEveryItemInOrderWithTheWindowActionsDisabled) {
    ExpectMenu(WinLoadMenu(HWND_OBJECT, hmod, IDM_TASK_MENU), kTaskMenu);
}

TEST_F(ResourcesTest, BarMenuHasEveryItemInOrder) {
    ExpectMenu(WinLoadMenu(HWND_OBJECT, hmod, IDM_BAR_MENU), kBarMenu);
}

TEST_F(ResourcesTest, DesktopObjectItemsOpenAndShutDownTheBar) {
    ExpectMenu(WinLoadMenu(HWND_OBJECT, hmod, IDM_OPEN_MENU), {{IDM_OPEN_DRAVLEN, "~Dravlen", false}});
    ExpectMenu(WinLoadMenu(HWND_OBJECT, hmod, IDM_SHUTDOWN_MENU),
               {{IDM_SHUTDOWN_DRAVLEN, "Sh~utdown dravlen", false}});
}

// Pixels of a pointer image, y counted from the top row.
struct Image {
    explicit Image(cairo_surface_t* surface) : surface(surface) {
        // Cairo requires a flush before the pixels are read directly, so that pending drawing has
        // reached memory.
        cairo_surface_flush(surface);
        // Only the width is kept: the callers use size for both axes, which takes the image to be
        // square.
        size = cairo_image_surface_get_width(surface);
    }
    std::uint32_t Argb(int x, int y) const {
        // Rows are stepped by the stride in bytes, because cairo may pad a row beyond its pixels.
        const unsigned char* row =
            cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
        return reinterpret_cast<const std::uint32_t*>(row)[x];
    }
    // Judges by alpha alone, whatever the colour: the top byte must be at least 128 of 255, so
    // faint antialiased edges do not count.
    bool Ink(int x, int y) const { return (Argb(x, y) >> 24) >= 0x80; }
    // Image keeps just the pointer and releases nothing, so the surface must outlive it.
    cairo_surface_t* surface;
    int size;
};

SWP PositionOf(HWND hwnd) {
    SWP swp{};
    WinQueryWindowPos(hwnd, &swp);
    return swp;
}

// Checks the layout by proportion rather than in pixels, because dialog units scale with the
// system font. The slots found in the first loop then serve as the reference for the spacing and
// for the frame around the middle one.
TEST_F(ResourcesTest, CycleDialogLoadsHiddenWithTitleFiveBlankSlotsAndAFrameAroundTheMiddle) {
    const HWND dialog = WinLoadDlg(HWND_DESKTOP, NULLHANDLE, WinDefDlgProc, hmod, IDD_CYCLE, nullptr);
    ASSERT_NE(dialog, NULLHANDLE);
    EXPECT_FALSE(WinIsWindowVisible(dialog));
    const SWP frame = PositionOf(dialog);

    const HWND title = WinWindowFromID(dialog, IDC_CYCLE_TITLE);
    ASSERT_NE(title, NULLHANDLE);
    char font[16] = "";
    // QPF_NOINHERIT makes the query fail unless the font is set on the title itself, not just on a
    // parent.
    EXPECT_GT(WinQueryPresParam(title, PP_FONTNAMESIZE, 0, nullptr, sizeof font, font, QPF_NOINHERIT), 0u);
    EXPECT_STREQ(font, "8.Helv");
    // Cross-multiplied to avoid integer division. With a frame 496 pixels wide the title must be
    // 480: 480 * 248 and 496 * 240 are both 119040.
    EXPECT_EQ(PositionOf(title).cx * 248, frame.cx * 240) << "240 of the dialog's 248 units";

    const HPOINTER blank = WinLoadPointer(HWND_DESKTOP, hmod, IDP_BLANK);
    std::vector<SWP> slots;
    // Relies on the five slot ids being consecutive; slots[0] to slots[4] follow the same order.
    for (ULONG id = IDC_CYCLE_SLOT1; id <= IDC_CYCLE_SLOT5; ++id) {
        SCOPED_TRACE(id);
        const HWND slot = WinWindowFromID(dialog, id);
        ASSERT_NE(slot, NULLHANDLE);
        EXPECT_EQ(WinQueryWindowULong(slot, QWL_STYLE) & SS_KINDMASK, SS_ICON);
        const HPOINTER shown = HPOINTER(LONGFROMMR(WinSendMsg(slot, SM_QUERYHANDLE, nullptr, nullptr)));
        ASSERT_NE(shown, NULLHANDLE);
        const Image image(platform::QueryPointerImage(shown, false));
        EXPECT_EQ(image.Argb(16, 16), 0xFFCCCCCCu) << "the blank pointer";
        slots.push_back(PositionOf(slot));
    }
    for (size_t i = 1; i < slots.size(); ++i) {
        EXPECT_EQ(slots[i].y, slots[0].y);
        EXPECT_EQ(slots[i].x - slots[i - 1].x, slots[1].x - slots[0].x) << "evenly spaced";
    }
    // The same cross-multiplication: a frame 496 pixels wide puts neighbouring slots 64 pixels
    // apart.
    EXPECT_EQ((slots[1].x - slots[0].x) * 248, frame.cx * 32) << "32 units apart";

    // The frame: the one other control, around the middle slot.
    HENUM children = WinBeginEnumWindows(dialog);
    int others = 0;
    for (HWND child; (child = WinGetNextWindow(children)) != NULLHANDLE;) {
        const USHORT id = WinQueryWindowUShort(child, QWS_ID);
        // Skips the title and the slots by id range, so any further control counts as the frame
        // and has to pass its checks.
        if (id >= IDC_CYCLE_TITLE && id <= IDC_CYCLE_SLOT5) continue;
        ++others;
        EXPECT_EQ(WinQueryWindowULong(child, QWL_STYLE) & SS_KINDMASK, SS_FGNDFRAME);
        // slots[2] is the third of five. The strict comparisons below demand a margin on all four
        // sides, so a frame that merely touches the icon fails.
        const SWP around = PositionOf(child), middle = slots[2];
        EXPECT_LT(around.x, middle.x);
        EXPECT_LT(around.y, middle.y);
        EXPECT_GT(around.x + around.cx, middle.x + middle.cx);
        EXPECT_GT(around.y + around.cy, middle.y + middle.cy);
    }
    WinEndEnumWindows(children);
    // Needed because the checks in the loop would pass unnoticed if no frame were found.
    EXPECT_EQ(others, 1);
    WinDestroyPointer(blank);
    WinDestroyWindow(dialog);
}

// How far the ink reaches towards `direction` along the line at `across` (a row for left and right, a
// column for up and down), counted from the image's other side; -1 when the line has no ink.
enum class Direction { Up, Down, Left, Right };

// Scans the whole line and keeps the last hit, so gaps in the ink do not matter. Measuring from
// the far side lets one comparison serve all four directions: larger always means further the way
// the arrow points.
int Reach(const Image& image, Direction direction, int across) {
    int reach = -1;
    for (int along = 0; along < image.size; ++along) {
        // The mirrored position for Left and Up. In a 32 pixel image, ink in column 0 is met at
        // along 31, so a left arrow touching the edge reaches 31.
        const int far = image.size - 1 - along;
        bool ink = false;
        switch (direction) {
            case Direction::Right:
                ink = image.Ink(along, across);
                break;
            case Direction::Left:
                ink = image.Ink(far, across);
                break;
            case Direction::Down:
                ink = image.Ink(across, along);
                break;
            case Direction::Up:
                ink = image.Ink(across, far);
                break;
        }
        if (ink) reach = along;
    }
    return reach;
}

struct ArrowCase {
    ULONG id;
    Direction direction;
};

TEST_F(ResourcesTest, ArrowPointersAreChevronsPointingTheirWayAtBothSizes) {
    for (const ArrowCase& c :
         {ArrowCase{IDP_ARROW_UP, Direction::Up}, ArrowCase{IDP_ARROW_DOWN, Direction::Down},
          ArrowCase{IDP_ARROW_LEFT, Direction::Left}, ArrowCase{IDP_ARROW_RIGHT, Direction::Right}}) {
        SCOPED_TRACE(c.id);
        const HPOINTER hptr = WinLoadPointer(HWND_DESKTOP, hmod, c.id);
        ASSERT_NE(hptr, NULLHANDLE);
        POINTERINFO info{};
        ASSERT_TRUE(WinQueryPointerInfo(hptr, &info));
        // fPointer tells a pointer from an icon; the class icon's test expects the opposite.
        EXPECT_TRUE(info.fPointer);
        for (bool mini : {false, true}) {
            const Image image(platform::QueryPointerImage(hptr, mini));
            EXPECT_EQ(image.size, mini ? 16 : 32);
            const int middle = Reach(image, c.direction, image.size / 2);
            const int side = Reach(image, c.direction, image.size / 4);
            EXPECT_GT(side, 0) << "ink across the image";
            // The tip must lead by more than 2 pixels at size 32 and more than 1 at size 16, which
            // a plain bar or block would not do.
            EXPECT_GT(middle, side + image.size / 16) << "the tip lies in the middle";
            EXPECT_FALSE(image.Ink(0, 0)) << "transparent corner";
        }
        WinDestroyPointer(hptr);
    }
}

TEST_F(ResourcesTest, BlankPointerIsAnOpaqueLightGreySquare) {
    const HPOINTER hptr = WinLoadPointer(HWND_DESKTOP, hmod, IDP_BLANK);
    ASSERT_NE(hptr, NULLHANDLE);
    for (bool mini : {false, true}) {
        const Image image(platform::QueryPointerImage(hptr, mini));
        // Fatal on purpose in effect: the first wrong pixel ends the test instead of reporting up
        // to 1024 failures for one image.
        for (int y = 0; y < image.size; ++y)
            for (int x = 0; x < image.size; ++x) ASSERT_EQ(image.Argb(x, y), 0xFFCCCCCCu) << x << "," << y;
    }
    WinDestroyPointer(hptr);
}

TEST_F(ResourcesTest, ClassIconIsAnIconWithPictureAtBothSizes) {
    const HPOINTER hptr = WinLoadPointer(HWND_DESKTOP, hmod, IDI_DRAVLEN);
    ASSERT_NE(hptr, NULLHANDLE);
    POINTERINFO info{};
    ASSERT_TRUE(WinQueryPointerInfo(hptr, &info));
    EXPECT_FALSE(info.fPointer);
    for (bool mini : {false, true}) {
        const Image image(platform::QueryPointerImage(hptr, mini));
        // Samples the centre pixel only, so this proves that a picture is there, not what it
        // shows.
        EXPECT_TRUE(image.Ink(image.size / 2, image.size / 2));
    }
    WinDestroyPointer(hptr);
}

}  // namespace
