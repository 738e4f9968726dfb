// The dialog and menu loaders with any template: the input is read as a little program that builds one
// dialog template (a tree of items of the system classes, with any texts, styles, ids, positions, sizes,
// presentation parameters and control data) and one menu (items with any texts, styles and attributes,
// submenus). The program's own resource table is rewritten to hold them; WinLoadDlg and WinLoadMenu then
// build the windows, which are destroyed again.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "platform/resources.h"
#include "platform/win.h"
#include "platform/win_controls.h"
#include "platform/win_dialogs.h"
#include "platform/win_frame.h"
#include "platform/win_listbox.h"
#include "platform/win_menus.h"
#include "platform/win_notebook.h"
#include "platform/win_slider.h"
#include "platform/win_spinbutton.h"
#include "platform/win_valueset.h"

// The program's resource table, rewritten for each input.
extern "C" ResourceTable ProgramResources;
ResourceTable ProgramResources{};

namespace {

constexpr ULONG kDialogId = 100;
constexpr ULONG kMenuId = 101;
constexpr int kMaxDepth = 3;
constexpr SHORT kMaxDialogUnits = 512;
constexpr std::size_t kMaxChildren = 6;
const char* const kClasses[] = {WC_FRAME,      WC_TITLEBAR, WC_BUTTON,     WC_STATIC,
                                WC_ENTRYFIELD, WC_LISTBOX,  WC_SPINBUTTON, WC_SLIDER,
                                WC_VALUESET,   WC_NOTEBOOK, WC_MENU,       "NoSuchClass"};

// Reads the input front to back; past its end every read gives zero.
class Input {
  public:
    Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    std::uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
    std::uint16_t Word() { return std::uint16_t(Byte() | Byte() << 8); }
    std::uint32_t Long() { return std::uint32_t(Word() | std::uint32_t(Word()) << 16); }
    std::string Text() {
        std::string text;
        for (std::size_t n = Byte() % 48; n > 0 && at_ < size_; --n) text += char(Byte());
        return text;
    }

  private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// Owns everything the templates point to, so that the spans stay valid while the loaders run.
struct Storage {
    std::deque<std::string> texts;
    std::deque<std::vector<DLGITEMTEMPLATE>> items;
    std::deque<std::vector<PRESPARAMTEMPLATE>> presParams;
    std::deque<std::vector<BYTE>> controlData;
    std::deque<std::vector<MENUITEMTEMPLATE>> menus;

    std::string_view Keep(std::string text) { return texts.emplace_back(std::move(text)); }
};

DLGITEMTEMPLATE DialogItem(Input& in, Storage& keep, int depth) {
    DLGITEMTEMPLATE item{};
    item.pszClass = depth == 0 ? WC_FRAME : kClasses[in.Byte() % std::size(kClasses)];
    item.pszText = keep.Keep(in.Text());
    item.flStyle = in.Long();
    item.id = in.Word();
    item.x = SHORT(in.Word());
    item.y = SHORT(in.Word());
    item.cx = SHORT(in.Word());
    item.cy = SHORT(in.Word());
    // The dialog is a top-level window with a drawing surface of its size: keep it to a screen's worth.
    if (depth == 0) {
        item.cx = SHORT(item.cx % kMaxDialogUnits);
        item.cy = SHORT(item.cy % kMaxDialogUnits);
    }
    auto& params = keep.presParams.emplace_back(in.Byte() % 3);
    for (auto& param : params)
        param = {in.Long(), (in.Byte() & 1) ? keep.Keep(in.Text()) : "", LONG(in.Long())};
    item.presParams = params;
    auto& bytes = keep.controlData.emplace_back(in.Byte() % 16);
    for (auto& byte : bytes) byte = in.Byte();
    item.pCtlData = bytes.empty() ? nullptr : bytes.data();
    item.cbCtlData = ULONG(bytes.size());
    if (depth < kMaxDepth) {
        auto& children = keep.items.emplace_back();
        for (std::size_t n = in.Byte() % kMaxChildren; n > 0; --n)
            children.push_back(DialogItem(in, keep, depth + 1));
        item.children = children;
    }
    return item;
}

std::span<const MENUITEMTEMPLATE> MenuItems(Input& in, Storage& keep, int depth) {
    auto& items = keep.menus.emplace_back(in.Byte() % kMaxChildren);
    for (auto& item : items) {
        item.pszText = keep.Keep(in.Text());
        item.id = in.Word();
        item.afStyle = in.Word();
        item.afAttribute = in.Word();
        if (depth < kMaxDepth && (in.Byte() & 3) == 0) item.submenu = MenuItems(in, keep, depth + 1);
    }
    return items;
}

HWND Desktop() {
    static const bool ready = [] {
        WinCreateMsgQueue(WinInitialize(0), 0);
        return true;
    }();
    (void)ready;
    return HWND_DESKTOP;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Input in(data, size);
    Storage keep;
    const DIALOGRESOURCE dialogs[] = {{kDialogId, DialogItem(in, keep, 0)}};
    const MENURESOURCE menus[] = {{kMenuId, MenuItems(in, keep, 0)}};
    ProgramResources = {RESOURCE_TABLE_MAGIC, RESOURCE_TABLE_VERSION, dialogs, menus, {}};

    const HWND dialog = WinLoadDlg(Desktop(), NULLHANDLE, WinDefDlgProc, NULLHANDLE, kDialogId, nullptr);
    if (dialog) WinDestroyWindow(dialog);
    const HWND menu = WinLoadMenu(Desktop(), NULLHANDLE, kMenuId);
    if (menu) WinDestroyWindow(menu);
    ProgramResources = {};
    return 0;
}
